/*
 * Listens on the loopback interface and answers one client after another from a background thread,
 * which the constructor starts and the destructor stops and joins.
 */
#include "driver/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include <fmt/format.h>

namespace ember {

LoopbackServer::LoopbackServer(std::string body, int status, std::chrono::milliseconds delay)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays 0, so the system picks a free one, and getsockname reads it back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, generic, &size) != 0)
    throw std::runtime_error("cannot listen on the loopback interface");
  port = ntohs(address.sin_port);

  const std::string answer =
      fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
  thread = std::thread([this, answer, delay, stopped = stop.get_future()] {
    for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
      char request[4096];
      // The wait is both the delay and the way out: once stop is set it returns early, and no
      // answer is sent.
      if (recv(client, request, sizeof request, 0) > 0 && stopped.wait_for(delay) == std::future_status::timeout)
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  // The order matters: this ends a pending delay, the shutdown ends a blocked accept, and the
  // listener is closed once the thread no longer uses it.
  stop.set_value();
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}/settings.json", port); }

}  // namespace ember
