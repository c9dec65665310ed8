/*
 * Checks that a key-value store writes its values to save.db in SQLite form, reads them back, and
 * loses nothing when writing goes wrong. A test sets values on a Store, lets Commit or the
 * destructor write them, then looks at the result through a second Store or through the sqlite3
 * tool, which knows nothing of the Store's own state. Failures are brought about from outside: by
 * a file size limit, a trigger, a kill or damaged bytes.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "support/LogCapture.h"
#include "support/Process.h"

namespace Quarvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Value = Store::Value;

/// No file of this process grows while it lives.
class FullDisk {
 public:
  // The soft limit alone drops to zero. The hard limit keeps its old value, because a process
  // without privileges may raise its soft limit again only as far as the hard one.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit none{0, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

 private:
  rlimit m_before{};
};

class StoreTest : public testing::Test {
 protected:
  /// Through the sqlite3 tool, as anyone looking at a save would.
  std::string Sql(const std::string& sql) {
    // Runs on the same file even while a Store has it open. A failing statement fails the test
    // with the tool's own message.
    Process tool({"sqlite3", folder / "save.db", sql});
    EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    return tool.Output();
  }
  // Sorted by key, so the expected text doesn't depend on the order of writing; each row reads as
  // "coins|100" and a line end.
  std::string Rows() { return Sql("SELECT key, value FROM prefs ORDER BY key"); }

  TempFolder folder;
  LogCapture log;
};

TEST_F(StoreTest, KeepsEveryKindOfValueAndForgetsRemovedOnes) {
  // Each value is an edge: an integer that needs 64 bits, a real that looks whole, digits that
  // must keep their zeros, and 3 + 1 + 3 bytes with a NUL inside, hence the explicit length 7. The
  // last key would break any statement it was pasted into.
  const std::map<std::string, Value> values = {{"big", std::int64_t{1} << 60},
                                               {"real", 2.0},
                                               {"digits", "007"},
                                               {"empty", ""},
                                               {"'; DROP TABLE prefs; --", std::string("停\0车", 7)}};
  {
    Store store(folder / "not/made/yet");
    for (const auto& [key, value] : values) store.Set(key, value);
    store.Set("gone", 1);
    store.Commit();
    // The row is already in the file by now, and no Commit follows: the removal has to be there
    // once the store is closed.
    store.Remove("gone");
  }
  const Store store(folder / "not/made/yet");
  for (const auto& [key, value] : values) EXPECT_EQ(store.Get(key), value) << key;
  EXPECT_FALSE(store.Get("gone"));
}

TEST_F(StoreTest, TakesAFilePreparedByHandAndCanBeReadWhileOpen) {
  // The value column has no type, so SQLite keeps each value as given, while the TEXT key turns 7
  // into '7'. A NULL value reads as absent, the blob x'41' as "A", and the row with a NULL key
  // must not stop the loading.
  Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
      "INSERT INTO prefs VALUES('a', 1), ('b', 'two'), ('c', NULL), ('d', x'41'), (NULL, 5), (7, 0.5)");
  Store store(folder.Path());
  EXPECT_EQ(store.Get("a"), Value(1));
  EXPECT_EQ(store.Get("b"), Value("two"));
  EXPECT_FALSE(store.Get("c"));
  EXPECT_EQ(store.Get("d"), Value("A"));
  EXPECT_EQ(store.Get("7"), Value(0.5));

  store.Set("c", 3);
  store.Commit();
  EXPECT_EQ(Sql("PRAGMA journal_mode; SELECT value FROM prefs WHERE key = 'c'"), "wal\n3\n");
}

TEST_F(StoreTest, AKillKeepsWholeFramesOnly) {
  // The frame writes 100 coins and 0 skins together. The later payment of 0 coins has no frame
  // after it, so it must be lost.
  const auto payAndDie = [&] {
    Runtime runtime({.dataFolder = folder.Path()});
    runtime.store.Set("coins", 100);
    runtime.store.Set("skins", 0);
    runtime.Frame(0.01);
    runtime.store.Set("coins", 0);
    std::raise(SIGKILL);
  };
  // The death test runs the lambda in a child process, so the signal ends the child, with no
  // destructor run, and this process can open what it left.
  EXPECT_EXIT(payAndDie(), testing::KilledBySignal(SIGKILL), "");
  const Store store(folder.Path());
  EXPECT_EQ(store.Get("coins"), Value(100));
  EXPECT_EQ(store.Get("skins"), Value(0));
}

TEST_F(StoreTest, AWriteThatFailsHalfWayLeavesNoPartBehind) {
  Store store(folder.Path());
  // ABORT undoes just the statement that failed. A coins row inserted before it would stay unless
  // the whole batch were rolled back.
  Sql("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'skins' BEGIN SELECT RAISE(ABORT, 'no'); END");
  store.Set("coins", 0);
  store.Set("skins", 1);
  store.Commit();
  EXPECT_EQ(log.TakeErrors("Cannot write the save"), 1);
  EXPECT_EQ(Rows(), "");

  Sql("DROP TRIGGER refuse");
  // Nothing is set again: the values of the failed write must still be waiting.
  store.Commit();
  EXPECT_EQ(Rows(), "coins|0\nskins|1\n");
}

TEST_F(StoreTest, OnAFullDiskTheOldSaveStaysWholeAndTheWriteIsTriedAgain) {
  Store store(folder.Path());
  store.Set("coins", 100);
  store.Commit();
  {
    const FullDisk full;
    store.Set("coins", 0);
    // Ten failing commits in a row must log one error, not ten.
    for (int frame = 0; frame < 10; ++frame) store.Commit();
  }
  EXPECT_EQ(log.TakeErrors("Cannot write the save"), 1);
  // The store answers with the new value while the file still holds the old one.
  EXPECT_EQ(store.Get("coins"), Value(0));
  EXPECT_EQ(Rows(), "coins|100\n");

  store.Commit();
  EXPECT_EQ(Rows(), "coins|0\n");
}

TEST_F(StoreTest, StartsOnAFullDiskWithoutTakingTheSaveForDamaged) {
  // The temporary store dies at the end of this statement, which writes the coins.
  Store(folder.Path()).Set("coins", 100);
  {
    // An optional, so that the limit can be lifted while the store opened under it lives on.
    std::optional<FullDisk> full(std::in_place);
    Store store(folder.Path());
    full.reset();
    EXPECT_EQ(store.Get("coins"), Value(100));
    store.Set("level", 2);
  }
  EXPECT_EQ(Rows(), "coins|100\nlevel|2\n");
}

TEST_F(StoreTest, DamagedFilesAreMovedAsideUntouched) {
  {
    Store store(folder.Path());
    // 500 values of 50 bytes make at least 25000 bytes, so the page at offset 3 * 4096 overwritten
    // below exists.
    for (int key = 0; key < 500; ++key) store.Set(std::to_string(key), std::string(50, 'x'));
  }
  const std::string whole = folder.Read("save.db");
  // Leaves a sound database without the expected column, the fourth kind of damage. The copy in
  // `whole` was taken before, so the cuts below are made from the good file.
  Sql("ALTER TABLE prefs RENAME COLUMN value TO other");
  const std::string damaged[] = {
      "this is not a database, however long one looks at it",
      whole.substr(0, whole.size() / 2),
      std::string(whole).replace(std::size_t{3} * 4096, 4096, 4096, '\xFF'),
      folder.Read("save.db"),
  };
  for (int number = 0; const std::string& content : damaged) {
    folder.Write("save.db", content);
    Store store(folder.Path());
    EXPECT_FALSE(store.Get("0"));
    // The number goes up inside this call, so the first file becomes damaged-1 and the Set below
    // stores 1.
    EXPECT_EQ(log.Count(fmt::format("save.db.damaged-{}", ++number)), 1);
    store.Set("new", number);
  }
  for (int number = 0; const std::string& content : damaged) {
    EXPECT_TRUE(folder.Read(fmt::format("save.db.damaged-{}", ++number)) == content) << number;
  }
  // Each round overwrites the save the round before had started, so one row is left, from the
  // fourth.
  EXPECT_EQ(Rows(), "new|4\n");
}

TEST_F(StoreTest, RefusesASecondCopyAndAnUnusableFolder) {
  // An optional, so that the first store can be closed before the scope ends and the folder opened
  // again.
  std::optional<Store> first(folder.Path());
  EXPECT_THAT([&] { Store{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(Store{folder.Path()});

  folder.Write("file", "");
  // A plain file stands where the folder should be, and the message must name its path.
  EXPECT_THAT([&] { Store{folder / "file"}; }, ThrowsMessage<std::runtime_error>(HasSubstr(folder / "file")));
}

}  // namespace
}  // namespace Quarvel
