/*
 * Plays a time server on a loopback UDP socket and checks the client's query against it, then
 * feeds hand-made packets straight to the parser. The fixture binds its socket first, so the port
 * is known before the client sends. The reply is served from a second thread, because the query
 * waits for its answer.
 */
#include "data/network_time.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include <gtest/gtest.h>

#include "platform/native/udp_socket.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

// A server's packet with this count of seconds since 1900, and half a second.
std::string Answer(std::string_view seconds, char stratum = 2) {
  std::string packet(48, '\0');
  packet[0] = 0x1C;
  packet[1] = stratum;
  packet[44] = '\x80';
  return packet.replace(40, 4, seconds);
}

class NetworkTime : public testing::Test {
 protected:
  void SetUp() override {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const timeval patience{10, 0};
    // Without this limit a request that never arrives would block ServeOnce, and with it the
    // future that joins its thread.
    ASSERT_EQ(setsockopt(server, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience), 0);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The address was bound with port 0, so the system chose a free one, which is read back here.
    ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port = ntohs(address.sin_port);
  }
  ~NetworkTime() override { close(server); }

  // Returns the request.
  std::string ServeOnce(const std::string& answer) const {
    std::string request(100, '\0');
    sockaddr client{};
    socklen_t size = sizeof client;
    request.resize(std::max<ssize_t>(recvfrom(server, request.data(), request.size(), 0, &client, &size), 0));
    sendto(server, answer.data(), answer.size(), 0, &client, size);
    return request;
  }

  platform::UdpSocket network;
  int server = socket(AF_INET, SOCK_DGRAM, 0);
  int port = 0;
};

TEST_F(NetworkTime, IsAskedOfAServerThatMayStaySilent) {
  auto request = std::async(std::launch::async, [this] { return ServeOnce(Answer("\x83\xAA\x7E\x81")); });
  // 0x83AA7E80 seconds lie between 1900 and 1970; the packet says one more, and its fraction 0x80
  // adds 500 ms.
  EXPECT_EQ(QueryNetworkTime(network, "127.0.0.1", port), kUnixEpoch + 1500ms);
  EXPECT_EQ(request.get(), "\x1B" + std::string(47, '\0'));
  EXPECT_EQ(network.Exchange("127.0.0.1", port, "anyone there?", 20), std::nullopt);
}

TEST_F(NetworkTime, OutlastsTheWrapOfItsCounterAndIgnoresBadAnswers) {
  // 0x01010101 is about 195 days after the counter wrapped in February 2036, not a date in 1900.
  EXPECT_EQ(DateOf(*ParseNetworkTime(Answer("\x01\x01\x01\x01"))).year(), std::chrono::year{2036});
  EXPECT_EQ(ParseNetworkTime(Answer("\x83\xAA\x7E\x81", 0)), std::nullopt);
  EXPECT_EQ(ParseNetworkTime(Answer("\x83\xAA\x7E\x81").substr(0, 47)), std::nullopt);
}

}  // namespace
}  // namespace ember
