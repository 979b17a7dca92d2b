/*
 * Sends one datagram to a server and waits for one answer. Exchange resolves the name and makes a
 * socket of the matching family, and Ask does the talking, so that the descriptor is closed in one
 * place whatever the outcome. Failure and silence both come out as no value, and nothing is sent
 * again.
 */
#include "platform/native/udp_socket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace ember::platform {
namespace {

// A longer datagram is cut to this size by recv.
constexpr std::size_t kLongestAnswer = 1500;

// A connected socket hears nobody but the server.
std::optional<std::string> Ask(int descriptor, const addrinfo& server, std::string_view request, int timeout) {
  if (connect(descriptor, server.ai_addr, server.ai_addrlen) != 0) return std::nullopt;
  if (send(descriptor, request.data(), request.size(), 0) < 0) return std::nullopt;
  pollfd waiting{descriptor, POLLIN, 0};
  if (poll(&waiting, 1, timeout) <= 0) return std::nullopt;
  std::array<char, kLongestAnswer> answer{};
  // Linux may report a datagram and then drop it for a bad checksum; MSG_DONTWAIT keeps recv from
  // blocking past the timeout. An empty datagram counts as an answer.
  const ssize_t size = recv(descriptor, answer.data(), answer.size(), MSG_DONTWAIT);
  if (size < 0) return std::nullopt;
  return std::string(answer.data(), size);
}

}  // namespace

std::optional<std::string> UdpSocket::Exchange(const std::string& server, int port, std::string_view request,
                                               int timeoutMilliseconds) {
  addrinfo wanted{};
  wanted.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  // The family is left open, so the address may be IPv4 or IPv6, and the first one found is used.
  // The timeout does not cover this lookup.
  if (getaddrinfo(server.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

  const int descriptor = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> answer = Ask(descriptor, *address, request, timeoutMilliseconds);
  close(descriptor);
  return answer;
}

}  // namespace ember::platform
