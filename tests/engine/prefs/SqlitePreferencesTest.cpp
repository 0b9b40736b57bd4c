#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "FaultyFileSystem.h"
#include "GrantOnFile.h"
#include "services/sqlite/SqlitePreferences.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using Brimvale::Testing::TemporaryFolder;
using Engine::Testing::BeginGrant;
using Engine::Testing::FaultyFileSystem;
using Engine::Testing::GrantOnFile;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes, std::streamoff offset = 0) {
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(path, std::ios::binary | std::ios::out);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Garbage(std::size_t size) {
  std::string bytes(size, '\0');
  unsigned state = 12345;
  for (char& byte : bytes) byte = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
  return bytes;
}

// Files in the folder other than the store itself and SQLite's own side files.
std::vector<std::filesystem::path> AsideFiles(const TemporaryFolder& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt") != std::string::npos && name.find('-') == std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

std::string IntegrityVerdict(const std::filesystem::path& path) {
  sqlite3* database = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(database);
  return verdict;
}

class SqlitePreferencesFile : public testing::Test {
 protected:
  TemporaryFolder _folder;
  const std::filesystem::path _path = _folder / "preferences.db";
};

TEST_F(SqlitePreferencesFile, ValuesSurviveClosingAndReopening) {
  {
    SqlitePreferences store(_path);
    store.SetInt("CurrentAvatar", 17);
    store.SetFloat("CurrentWallet", 250000.0f);
    store.SetString("LastTimeWatchedAd", "638400000000000000");
    store.SetString("Removed", "x");
    store.DeleteKey("Removed");
    store.SetInt("Retyped", 3);
    store.SetString("Retyped", "three");
  }
  SqlitePreferences reopened(_path);
  EXPECT_EQ(reopened.GetInt("CurrentAvatar", 0), 17);
  EXPECT_EQ(reopened.GetFloat("CurrentWallet", 0), 250000.0f);
  EXPECT_EQ(reopened.GetString("LastTimeWatchedAd", ""), "638400000000000000");
  EXPECT_FALSE(reopened.HasKey("Removed"));
  EXPECT_EQ(reopened.GetInt("Retyped", -1), -1);
  EXPECT_EQ(reopened.GetString("Retyped", ""), "three");
}

TEST_F(SqlitePreferencesFile, AWriterKilledInTheMiddleOfWritingLeavesASoundFileWithAValueItWrote) {
  constexpr int REPORT_EVERY = 50;
  constexpr int WRITES_BEFORE_KILL = 1500;
  constexpr int LAST_VALUE = 10'000'000;  // far more than the writer can reach before it dies
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    close(channel[0]);
    try {
      SqlitePreferences store(_path);
      for (int value = 1; value <= LAST_VALUE; ++value) {
        store.SetInt("Counter", value);
        store.SetString("CounterText", std::to_string(value));
        if (value % REPORT_EVERY == 0 && write(channel[1], &value, sizeof value) != sizeof value) _exit(3);
      }
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  close(channel[1]);
  int committed = 0;
  while (committed < WRITES_BEFORE_KILL && read(channel[0], &committed, sizeof committed) == sizeof committed) {
  }
  kill(writer, SIGKILL);
  int status = 0;
  waitpid(writer, &status, 0);
  close(channel[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before it was killed";
  ASSERT_GE(committed, WRITES_BEFORE_KILL);

  EXPECT_EQ(IntegrityVerdict(_path), "ok");
  testing::internal::CaptureStderr();
  SqlitePreferences store(_path);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(AsideFiles(_folder).empty());
  const int counter = store.GetInt("Counter", -1);
  EXPECT_GE(counter, committed);  // everything reported as written is there
  EXPECT_LT(counter, LAST_VALUE);
  // Each write commits alone: the text is the counter's value or the one before it.
  const std::string text = store.GetString("CounterText", "");
  EXPECT_TRUE(text == std::to_string(counter) || text == std::to_string(counter - 1)) << counter << " / " << text;
}

TEST_F(SqlitePreferencesFile, AFileOfGarbageIsKeptAsideAndAFreshStoreStarts) {
  const std::string garbage = Garbage(10000);
  WriteBytes(_path, garbage);

  testing::internal::CaptureStderr();
  {
    SqlitePreferences store(_path);
    EXPECT_FALSE(store.HasKey("CurrentWallet"));
    store.SetString("CurrentWallet", "100");
  }
  const std::string message = testing::internal::GetCapturedStderr();

  const std::vector<std::filesystem::path> aside = AsideFiles(_folder);
  ASSERT_EQ(aside.size(), 1U);
  EXPECT_EQ(ReadBytes(aside[0]), garbage);
  EXPECT_NE(message.find(_path.string()), std::string::npos) << message;
  EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
  EXPECT_EQ(SqlitePreferences(_path).GetString("CurrentWallet", ""), "100");
}

TEST_F(SqlitePreferencesFile, TheLogBesideADamagedFileGoesAsideWithIt) {
  // The write-ahead log may hold the newest writes; it belongs with the file it was written for.
  const std::string log = "log written for the damaged file";
  WriteBytes(_path, Garbage(8192));
  WriteBytes(_folder / "preferences.db-wal", log);

  testing::internal::CaptureStderr();
  SqlitePreferences store(_path);
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(ReadBytes(_folder / "preferences.db.corrupt-wal"), log);
  store.SetInt("CurrentAvatar", 4);
  EXPECT_EQ(SqlitePreferences(_path).GetInt("CurrentAvatar", 0), 4);
}

TEST_F(SqlitePreferencesFile, ADamagedDatabaseIsKeptAsideWithoutOverwritingAnEarlierOne) {
  {
    SqlitePreferences store(_path);
    for (int i = 0; i < 500; ++i) store.SetString("Key" + std::to_string(i), std::string(200, 'v'));
  }
  const std::string earlier = "an earlier set-aside file";
  WriteBytes(_folder / "preferences.db.corrupt", earlier);
  WriteBytes(_path, Garbage(4096), 4096);  // a valid header over broken pages
  const std::string damaged = ReadBytes(_path);

  testing::internal::CaptureStderr();
  SqlitePreferences store(_path);
  const std::string message = testing::internal::GetCapturedStderr();

  EXPECT_EQ(ReadBytes(_folder / "preferences.db.corrupt"), earlier);
  EXPECT_EQ(ReadBytes(_folder / "preferences.db.corrupt2"), damaged);
  EXPECT_NE(message.find("preferences.db.corrupt2"), std::string::npos) << message;
  EXPECT_FALSE(store.HasKey("Key0"));
  store.SetInt("Key0", 1);
  EXPECT_EQ(store.GetInt("Key0", 0), 1);
}

TEST_F(SqlitePreferencesFile, AFolderThatDoesNotExistOrAFolderInPlaceOfTheFileIsAnErrorNotASetAside) {
  EXPECT_THROW(SqlitePreferences(_folder / "missing" / "preferences.db"), std::runtime_error);
  std::filesystem::create_directory(_path);
  EXPECT_THROW(SqlitePreferences{_path}, std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(_path));
  EXPECT_TRUE(AsideFiles(_folder).empty());
}

TEST_F(SqlitePreferencesFile, EntriesEditedByHandToAValueOfTheWrongKindHoldNoValue) {
  { SqlitePreferences store(_path); }
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(_path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(database,
                   "INSERT INTO preferences VALUES ('Float', 2, 'abc'), ('Int', 1, 'abc'), ('Big', 1, 5000000000)",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(database);

  SqlitePreferences store(_path);
  EXPECT_TRUE(std::isnan(store.GetFloat("Float", 1.0f)));  // not the 0 the text converts to
  EXPECT_EQ(store.GetInt("Int", -1), -1);
  EXPECT_EQ(store.GetInt("Big", -1), -1);
}

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

bool Says(const std::string& report, const std::string& words) { return report.find(words) != std::string::npos; }

// A file holding a wallet, then troubles of the machine it lives on.
class SqlitePreferencesTrouble : public SqlitePreferencesFile {
 protected:
  void SetUp() override {
    SqlitePreferences store(_path);
    store.SetString("CurrentWallet", "5020");
  }
  void TearDown() override { _disk.Heal(); }

  std::string SavedWallet() const { return SqlitePreferences(_path).GetString("CurrentWallet", ""); }

  FaultyFileSystem& _disk = FaultyFileSystem::Get();
};

struct WriteFault {
  const char* name;
  int code;
  const char* words;
};

class SqlitePreferencesWriteFault : public SqlitePreferencesTrouble, public testing::WithParamInterface<WriteFault> {};

TEST_P(SqlitePreferencesWriteFault, PlayGoesOnInMemoryAndTheNextWriteThatWorksSavesEverything) {
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  _disk.FailWrites(GetParam().code);

  testing::internal::CaptureStderr();
  store.SetString("CurrentWallet", "4960");
  store.SetInt("CurrentAvatar", 3);
  store.SetString("Gone", "x");
  store.DeleteKey("Gone");
  const std::string report = testing::internal::GetCapturedStderr();

  EXPECT_EQ(LineCount(report), 1) << report;
  EXPECT_TRUE(Says(report, GetParam().words)) << report;
  EXPECT_EQ(store.GetString("CurrentWallet", ""), "4960");
  EXPECT_EQ(store.GetInt("CurrentAvatar", 0), 3);
  EXPECT_EQ(SavedWallet(), "5020");
  EXPECT_TRUE(AsideFiles(_folder).empty());

  _disk.Heal();
  testing::internal::CaptureStderr();
  store.SetInt("CurrentCardDeck", 2);
  EXPECT_TRUE(Says(testing::internal::GetCapturedStderr(), "saved again"));
  SqlitePreferences reopened(_path);
  EXPECT_EQ(reopened.GetString("CurrentWallet", ""), "4960");
  EXPECT_EQ(reopened.GetInt("CurrentAvatar", 0), 3);
  EXPECT_EQ(reopened.GetInt("CurrentCardDeck", 0), 2);
  EXPECT_FALSE(reopened.HasKey("Gone"));
}

INSTANTIATE_TEST_SUITE_P(Faults, SqlitePreferencesWriteFault,
                         testing::Values(WriteFault{"FullDisk", SQLITE_FULL, "the disk is full"},
                                         WriteFault{"DiskError", SQLITE_IOERR_WRITE, "the disk reported an error"}),
                         [](const auto& fault) { return std::string(fault.param.name); });

TEST_F(SqlitePreferencesTrouble, AFileThatCannotBeReadStaysAsItIsAndIsNeverOverwritten) {
  _disk.FailReads(SQLITE_IOERR_READ);
  testing::internal::CaptureStderr();
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(LineCount(report), 1) << report;
  EXPECT_TRUE(Says(report, "cannot be read (the disk reported an error)")) << report;
  EXPECT_FALSE(store.HasKey("CurrentWallet"));

  // The defaults this game started from must not replace the chips kept in the file.
  _disk.Heal();
  testing::internal::CaptureStderr();
  store.SetString("CurrentWallet", "4960");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(store.GetString("CurrentWallet", ""), "4960");
  EXPECT_EQ(SavedWallet(), "5020");
  EXPECT_TRUE(AsideFiles(_folder).empty());
}

TEST_F(SqlitePreferencesTrouble, AReadOnlyFileIsReportedAtOpenAndItsValuesAreRead) {
  _disk.OpenReadOnly();
  testing::internal::CaptureStderr();
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(LineCount(report), 1) << report;
  EXPECT_TRUE(Says(report, "read-only")) << report;
  EXPECT_EQ(store.GetString("CurrentWallet", ""), "5020");

  testing::internal::CaptureStderr();
  store.SetString("CurrentWallet", "4960");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // said once

  _disk.Heal();
  testing::internal::CaptureStderr();
  store.SetInt("CurrentAvatar", 5);
  EXPECT_TRUE(Says(testing::internal::GetCapturedStderr(), "saved again"));
  EXPECT_EQ(SavedWallet(), "4960");
  EXPECT_TRUE(AsideFiles(_folder).empty());
}

TEST_F(SqlitePreferencesTrouble, AFileLockedForAMomentIsWrittenWithTheNextWrite) {
  SqlitePreferences store(_path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(_path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  testing::internal::CaptureStderr();
  store.SetString("CurrentWallet", "4960");  // waits for the lock, then gives up on this write only
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Says(report, "another program is using the file")) << report;

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  testing::internal::CaptureStderr();
  store.SetInt("CurrentAvatar", 1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(SavedWallet(), "4960");
}

TEST_F(SqlitePreferencesTrouble, AFileInAFolderThatCannotBeWrittenIsReadAndSaysChangesCannotBeSaved) {
  _disk.RefuseSideFiles();
  testing::internal::CaptureStderr();
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  const std::string report = testing::internal::GetCapturedStderr();

  EXPECT_EQ(store.GetString("CurrentWallet", ""), "5020");  // the player's chips, not the defaults
  EXPECT_EQ(store.Saving(), SavingState::ReadOnly);
  EXPECT_EQ(LineCount(report), 1) << report;
  EXPECT_TRUE(Says(report, "changes cannot be saved")) << report;

  testing::internal::CaptureStderr();
  store.SetString("CurrentWallet", "4960");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(store.GetString("CurrentWallet", ""), "4960");
  _disk.Heal();
  EXPECT_EQ(SavedWallet(), "5020");
}

std::uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

TEST_F(SqlitePreferencesTrouble, TheLogStaysSmallHoweverManyWritesThereAre) {
  SqlitePreferences store(_path);
  std::uintmax_t largestLog = 0;
  for (int i = 0; i < 1500; ++i) {
    store.SetString("Key" + std::to_string(i % 300), std::string(200, static_cast<char>('a' + i % 26)));
    largestLog = std::max(largestLog, SizeOf(_folder / "preferences.db-wal"));
  }
  EXPECT_LT(largestLog, 128U * 1024U);
}

TEST_F(SqlitePreferencesTrouble, ADiskThatFillsStopsSavingAndSavingResumesAsSoonAsSpaceIsBack) {
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  _disk.LimitDiskTo(static_cast<std::int64_t>(SizeOf(_path) + SizeOf(_folder / "preferences.db-wal")) + 48 * 1024);

  testing::internal::CaptureStderr();
  int keys = 0;
  while (keys < 5000 && store.Saving() == SavingState::Saved) store.SetString("Key" + std::to_string(keys++), "v");
  ASSERT_EQ(store.Saving(), SavingState::Failing);
  store.SetString("CurrentWallet", "4960");
  EXPECT_EQ(store.Saving(), SavingState::Failing);

  _disk.Heal();  // space is back: the next attempt saves everything held back
  store.RetryUnsaved();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.Saving(), SavingState::Saved);
  EXPECT_EQ(LineCount(report), 2) << report;
  EXPECT_TRUE(Says(report, "the disk is full") && Says(report, "saved again")) << report;
  SqlitePreferences reopened(_path);
  EXPECT_EQ(reopened.GetString("CurrentWallet", ""), "4960");
  for (int key = 0; key < keys; ++key) EXPECT_TRUE(reopened.HasKey("Key" + std::to_string(key))) << key;
}

TEST_F(SqlitePreferencesFile, AStoreStartedOnAFullDiskSavesOnceThereIsRoomThoughNothingWasChanged) {
  FaultyFileSystem& disk = FaultyFileSystem::Get();
  disk.FailWrites(SQLITE_FULL);
  testing::internal::CaptureStderr();
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  EXPECT_EQ(store.Saving(), SavingState::Failing);
  store.RetryUnsaved();
  EXPECT_EQ(store.Saving(), SavingState::Failing);
  disk.Heal();
  store.RetryUnsaved();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.Saving(), SavingState::Saved);  // so the table deals again
}

TEST_F(SqlitePreferencesTrouble, AGroupStorageRefusesIsUndoneWhenAskedOrKeptForTheNextWrite) {
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  _disk.FailWrites(SQLITE_FULL);
  testing::internal::CaptureStderr();

  BeginGrant(store, "30020", "638400000000000000");
  EXPECT_FALSE(store.EndGroup(UnsavedGroup::Undo));
  EXPECT_EQ(store.GetString("CurrentWallet", ""), "5020");
  EXPECT_FALSE(store.HasKey("LastTimeGotFreeChips"));

  BeginGrant(store, "4960", "638400000000000001");
  EXPECT_FALSE(store.EndGroup(UnsavedGroup::Keep));
  EXPECT_EQ(store.GetString("CurrentWallet", ""), "4960");
  testing::internal::GetCapturedStderr();

  _disk.Heal();
  store.RetryUnsaved();
  SqlitePreferences reopened(_path);
  EXPECT_EQ(reopened.GetString("CurrentWallet", ""), "4960");
  EXPECT_EQ(reopened.GetString("LastTimeGotFreeChips", ""), "638400000000000001");
}

TEST_F(SqlitePreferencesTrouble, AGroupInAGroupIsWrittenWithTheOutermostOne) {
  SqlitePreferences store(_path, FaultyFileSystem::NAME);
  store.BeginGroup();
  BeginGrant(store, "30020", "638400000000000000");
  EXPECT_TRUE(store.EndGroup(UnsavedGroup::Undo));
  EXPECT_EQ(SavedWallet(), "5020");
  EXPECT_TRUE(store.EndGroup(UnsavedGroup::Undo));
  EXPECT_EQ(SavedWallet(), "30020");
}

TEST_F(SqlitePreferencesTrouble, ARetryInsideAGroupWritesNothingOfItBeforeItsEnd) {
  SqlitePreferences store(_path);
  store.BeginGroup();
  store.SetString("CurrentWallet", "30020");
  store.RetryUnsaved();
  EXPECT_EQ(SavedWallet(), "5020");
  EXPECT_TRUE(store.EndGroup(UnsavedGroup::Keep));
  EXPECT_EQ(SavedWallet(), "30020");
}

TEST_F(SqlitePreferencesTrouble, AProcessKilledAtAnyWriteOfAGroupLeavesAllOfItOrNone) {
  for (int write = 1;; ++write) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      SqlitePreferences store(_path, FaultyFileSystem::NAME);
      _disk.KillAtWrite(write);
      BeginGrant(store, "30020", "638400000000000000");
      store.SetInt("CurrentAvatar", 7);
      _exit(store.EndGroup(UnsavedGroup::Undo) ? 0 : 1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "write " << write;
    const auto [all, none] = GrantOnFile::Read(_path);
    EXPECT_TRUE(all || none) << "killed at write " << write;
    if (WEXITSTATUS(status) != FaultyFileSystem::KILLED) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_TRUE(all);
      EXPECT_GT(write, 1);
      break;
    }
  }
}

}  // namespace
}  // namespace Engine
