/*
 * Checks that saved data outlives kills, damaged files and a full disk, using real files in a
 * temporary folder. SqliteStorage takes lists of changes and is reopened to see what was kept,
 * while DataFolder guards the folder against a second game.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/native/data_folder.h"
#include "platform/native/folder_content.h"
#include "platform/native/sqlite_storage.h"

namespace ember::platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Changes = std::vector<Storage::Change>;
using Values = std::map<std::string, std::string>;

class StoreOnDisk : public testing::Test {
 protected:
  StoreOnDisk() { fs::create_directories(folder); }
  ~StoreOnDisk() override { fs::remove_all(folder); }

  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("emberfist-store-" + std::to_string(getpid()));
  const fs::path file = folder / "preferences.db";
};

TEST_F(StoreOnDisk, KeepsCommitsThroughAKill) {
  // The explicit length keeps the zero byte and what follows it.
  const std::string odd("a\0'b", 4);
  const auto commitAndDie = [&] {
    SqliteStorage store(file);
    store.Commit(Changes{{"coins", "1"}, {"gone", "x"}, {"odd", odd}});
    store.Commit(Changes{{"coins", "2"}, {"gone", std::nullopt}, {"empty", ""}});
    // No destructor runs after this, so only what Commit itself has written can survive.
    std::raise(SIGKILL);
  };
  // The fast style forks here, so the child shares this folder; the threadsafe style would start a
  // new process with another id and another folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");

  SqliteStorage store(file);
  EXPECT_FALSE(store.DamageNotice());
  EXPECT_EQ(store.Load(), (Values{{"coins", "2"}, {"empty", ""}, {"odd", odd}}));
}

TEST_F(StoreOnDisk, SetsEachDamagedStoreAsideUntouched) {
  const std::function<void()> damages[] = {
      [&] { fs::resize_file(file, 0); },
      [&] { fs::resize_file(file, 8192); },
      [&] { fs::resize_file(file, fs::file_size(file) - 10); },
      [&] { std::fstream(file) << "not a database at all"; },
      [&] { std::fstream(file).seekp(4096) << std::string(100, 'x'); },
  };
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    // The long value makes the file larger than 8192 bytes, so that the second damage cuts it. The
    // temporary store is closed before the damage is done.
    SqliteStorage(file).Commit(Changes{{"save", std::string(20000, 's')}});
    damage();
    const auto damaged = ReadWholeFile(file);

    SqliteStorage store(file);
    const std::string aside = file.string() + ".damaged-" + std::to_string(number);
    // Earlier copies stay in the folder, so the suffix counts up from 1 to 5.
    EXPECT_THAT(store.DamageNotice(), testing::Optional(HasSubstr(aside)));
    EXPECT_TRUE(ReadWholeFile(aside) == damaged);
    EXPECT_THAT(store.Load(), testing::IsEmpty());
  }
}

TEST_F(StoreOnDisk, AFullDiskLosesNothingAndIsGotOver) {
  SqliteStorage store(file);
  store.Commit(Changes{{"coins", "1"}});
  const Changes large{{"coins", "2"}, {"save", std::string(200000, 's')}};

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A file size limit of 64 KiB plays the full disk. The hard limit is kept, so the soft one can
  // be raised again.
  const rlimit small{65536, usual.rlim_max};
  // Otherwise the signal would end the process instead of letting the write fail.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  std::string failure;
  try {
    store.Commit(large);
  } catch (const std::runtime_error& error) {
    failure = error.what();
  }
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(failure, HasSubstr("cannot be saved"));
  EXPECT_EQ(store.Load(), (Values{{"coins", "1"}}));
  store.Commit(large);
  EXPECT_EQ(store.Load().at("coins"), "2");
}

TEST_F(StoreOnDisk, TheFolderServesOneGameAtATime) {
  {
    const DataFolder first(folder);
    ASSERT_TRUE(first.Write("ledger", "paid"));
    EXPECT_THAT([&] { DataFolder second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  EXPECT_EQ(DataFolder(folder).Read("ledger"), "paid");
  // The parent is a regular file, so no folder can be made there.
  EXPECT_THAT([&] { DataFolder impossible(folder / "ledger/below"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot be kept")));
}

}  // namespace
}  // namespace ember::platform
