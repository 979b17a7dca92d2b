// Two components that try engine features out and serve no play: Test sends a record through the JSON writer and
// reader when it is checked under --editor, and TestScrollview follows a carousel's selection. The developer panel
// shows them.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ember {

class Carousel;

enum class ETest { A, B, C };

struct TestData {
  int id = 0;
  std::string name;
  ETest eTest = ETest::A;

  bool operator==(const TestData&) const = default;
};

class Test final : public Component {
 public:
  bool show = false;
  TestData t1, t2;

  void OnValidate();  // What an edit of its values under --editor does.

  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
};

class TestScrollview final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;

  Ref<Carousel> magnetic;
};

}  // namespace ember
