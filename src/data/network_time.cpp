/*
 * Sends one packet that is zero but for its first byte, and turns the transmit time of the answer
 * into a DateTime. ParseNetworkTime gives none for an answer that is too short, refused or not in
 * server mode.
 */
#include "data/network_time.h"

#include <cstdint>

namespace ember {
namespace {

constexpr std::size_t kPacketSize = 48, kTransmitTimeAt = 40;
constexpr int kTimeoutMilliseconds = 3000;
constexpr char kClientOfVersion3 = 0x1B;
constexpr unsigned kModeBits = 0x07, kServerMode = 4;
constexpr DateTime kStartOf1900 = kUnixEpoch - std::chrono::seconds{2'208'988'800};
constexpr std::int64_t kWordRange = std::int64_t{1} << 32;

std::int64_t WordAt(std::string_view packet, std::size_t offset) {
  std::int64_t word = 0;
  // The most significant byte comes first. Without the unsigned cast, a byte from 0x80 up would be
  // sign-extended where char is signed, and set all higher bits.
  for (const char byte : packet.substr(offset, 4)) word = word << 8 | static_cast<unsigned char>(byte);
  return word;
}

}  // namespace

std::optional<DateTime> ParseNetworkTime(std::string_view answer) {
  if (answer.size() < kPacketSize || (static_cast<unsigned char>(answer[0]) & kModeBits) != kServerMode)
    return std::nullopt;
  const bool refused = answer[1] == 0;  // Stratum 0.
  std::int64_t seconds = WordAt(answer, kTransmitTimeAt);
  const std::int64_t fraction = WordAt(answer, kTransmitTimeAt + 4);
  if (refused || (seconds == 0 && fraction == 0)) return std::nullopt;
  // The upper half of the range stands for 1968 to 2036, the lower half for the time after: 5
  // becomes 2^32 + 5.
  if (seconds < kWordRange / 2) seconds += kWordRange;  // The count wraps round in 2036.
  // The fraction counts in units of 2^-32 seconds, so 2^31 adds half a second.
  return kStartOf1900 + std::chrono::seconds{seconds} + TimeSpan{fraction * TimeSpan::period::den / kWordRange};
}

std::optional<DateTime> QueryNetworkTime(platform::DatagramService& network, const std::string& server, int port) {
  std::string request(kPacketSize, '\0');
  request[0] = kClientOfVersion3;
  const std::optional<std::string> answer = network.Exchange(server, port, request, kTimeoutMilliseconds);
  return answer ? ParseNetworkTime(*answer) : std::nullopt;
}

}  // namespace ember
