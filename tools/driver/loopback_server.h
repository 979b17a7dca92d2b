// A real HTTP server on this machine, which gives every request the same answer after the same delay.
#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace ember {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string body, int status = 200, std::chrono::milliseconds delay = {});
  ~LoopbackServer();

  std::string Url() const;

 private:
  int listener = -1;
  int port = 0;
  std::promise<void> stop;
  std::thread thread;
};

}  // namespace ember
