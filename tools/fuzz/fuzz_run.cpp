/*
 * Keeps one host for the process, built on first use, and silences the log anew in each run.
 */
#include "fuzz_run.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"

namespace ember::fuzz {
namespace {

platform::HeadlessHost& TheHost() {
  static platform::HeadlessHost host;
  return host;
}

}  // namespace

void Expect(bool holds, std::string_view what) {
  if (holds) return;
  fmt::print(stderr, "{}\n", what);
  std::abort();
}

// host is declared before run, so it is bound when run takes it.
FuzzRun::FuzzRun() : host(TheHost()), run(host) {
  SetLogSink([](LogLevel, std::string_view) {});
}

}  // namespace ember::fuzz
