/*
 * Registers one text entry, saves it and loads it back after a simulated relaunch, including from
 * a damaged file. The entry's callbacks read and write the fixture's note, so registration must
 * precede loading.
 */
#include "data/save_game_manager.h"

#include "support/data_test.h"

namespace ember {
namespace {

class FileStore : public DataTest {
 protected:
  void Register() {
    SaveGameManager::I().Register({&owner, SaveGameManager::File::Optional, "note", [this] { return note; },
                                   [this](std::string_view text) { note = text; }});
  }

  void Save(std::string_view text) {
    note = text;
    EXPECT_TRUE(SaveGameManager::I().Save());
  }

  std::string LoadedAfterRelaunch() {
    // Cleared so that what is returned can only have come from Load.
    note.clear();
    Reopen();
    Register();
    SaveGameManager::I().Load();
    return note;
  }

  Object owner;
  std::string note;
};

TEST_F(FileStore, HandsEntriesBackAndFallsBackOnThePreviousVersion) {
  EXPECT_EQ(LoadedAfterRelaunch(), "");
  Save("first");
  Save("second");
  EXPECT_THAT(host.dataFiles["optional.sav"], testing::Not(testing::HasSubstr("second")));
  EXPECT_THROW(ParseSaveFile(host.dataFiles["optional.sav"], "another device"), ContentError);
  host.options.seed = 2;  // The device stays the same.
  EXPECT_EQ(LoadedAfterRelaunch(), "second");

  // Losing its last byte makes the newest file unreadable, so the save before it is used and the
  // failure is reported.
  host.dataFiles["optional.sav"].pop_back();
  ExpectError("'optional.sav' cannot be read");
  EXPECT_EQ(LoadedAfterRelaunch(), "first");
}

}  // namespace
}  // namespace ember
