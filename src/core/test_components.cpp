/*
 * Exercises the JSON conversion, the binder and the carousel. Setting `show` makes the validation
 * step copy t1 into t2 by way of JSON, while the scroll view logs each selection that the carousel
 * reports.
 */
#include "core/test_components.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "platform/host.h"

namespace ember {
namespace {

constexpr int kSortingOrder = 2;
constexpr int kFirstShown = 3;
constexpr std::string_view kTestNames = "A B C";

// The prefix keeps the two records apart: "t1" gives the fields "t1.id", "t1.name" and "t1.eTest".
void BindData(Binder& fields, std::string_view prefix, TestData& data) {
  fields.Value(fmt::format("{}.id", prefix), data.id);
  fields.Value(fmt::format("{}.name", prefix), data.name);
  fields.Choice(fmt::format("{}.eTest", prefix), data.eTest, kTestNames);
}

}  // namespace

// Found by the JSON library beside the type.
void to_json(nlohmann::json& json, const TestData& data) {
  // The enum travels as its number, so B is written as 1, and reordering ETest would change what
  // existing JSON means.
  json = {{"id", data.id}, {"name", data.name}, {"eTest", static_cast<int>(data.eTest)}};
}

void from_json(const nlohmann::json& json, TestData& data) {
  // `at` throws on a missing key, so an incomplete object is refused rather than filled with
  // defaults.
  data.id = json.at("id").get<int>();
  data.name = json.at("name").get<std::string>();
  data.eTest = static_cast<ETest>(json.at("eTest").get<int>());
}

void Test::Bind(Binder& fields) {
  fields.Value("show", show);
  BindData(fields, "t1", t1);
  BindData(fields, "t2", t2);
}

void Test::OnCreate() {
  if (CurrentHost().Options().editor) OnValidate();
  GetNode().Add<Canvas>();
  GetNode().order = kSortingOrder;
}

void Test::OnValidate() {
  if (!show) return;
  // Reset at once, which makes the flag work like a button: one copy for each time it is set.
  show = false;
  t2 = nlohmann::json(t1).get<TestData>();
}

void TestScrollview::Bind(Binder& fields) { fields.Child("magnetic", magnetic); }

void TestScrollview::OnCreate() {
  // Subscribed before the first scroll, so that a selection caused by it can be logged too.
  magnetic->onSelectionChanged.Subscribe(this, [this](int index) {
    const Node* item = magnetic->Item(index);
    // An index without an item logs an empty name, as in "_3".
    LogInfo("{}_{}", item ? item->name : std::string(), index);
  });
  magnetic->ScrollTo(kFirstShown);
}

}  // namespace ember
