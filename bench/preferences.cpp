// Preference writes are synced to disk one by one, and the table writes the
// wallet on every bet: this measures how many such writes a second the file
// store takes, against the in-memory store's cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferences.h"
#include "services/sqlite/SqlitePreferences.h"

namespace {

// A preferences file on the real disk (not a memory file system), removed afterwards.
class BenchFile {
 public:
  BenchFile() : _path(std::filesystem::temp_directory_path() / ("brimvale-bench-" + std::to_string(getpid()) + ".db")) {
    Remove();
  }
  ~BenchFile() { Remove(); }
  const std::filesystem::path& Path() const { return _path; }

 private:
  void Remove() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path.string() + suffix);
  }
  std::filesystem::path _path;
};

void SqliteSetInt(benchmark::State& state) {
  BenchFile file;
  Engine::SqlitePreferences store(file.Path());
  int value = 0;
  for (auto _ : state) store.SetInt("CurrentAvatar", ++value % 18);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqliteSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();  // the sync is time off the CPU

void SqliteSetWalletText(benchmark::State& state) {
  BenchFile file;
  Engine::SqlitePreferences store(file.Path());
  long long wallet = 5'000'000;
  for (auto _ : state) store.SetString("CurrentWallet", std::to_string(wallet -= 25));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqliteSetWalletText)->Unit(benchmark::kMicrosecond)->UseRealTime();

void SqliteGetWalletText(benchmark::State& state) {
  BenchFile file;
  Engine::SqlitePreferences store(file.Path());
  store.SetString("CurrentWallet", "5000000");
  for (auto _ : state) benchmark::DoNotOptimize(store.GetString("CurrentWallet", "0"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SqliteGetWalletText);

void SqliteOpenAndCheck(benchmark::State& state) {
  BenchFile file;
  {
    Engine::SqlitePreferences store(file.Path());
    for (int i = 0; i < 7; ++i) store.SetInt("Key" + std::to_string(i), i);
  }
  for (auto _ : state) Engine::SqlitePreferences store(file.Path());
}
BENCHMARK(SqliteOpenAndCheck)->Unit(benchmark::kMicrosecond)->UseRealTime();

void MemorySetWalletText(benchmark::State& state) {
  Engine::MemoryPreferences store;
  long long wallet = 5'000'000;
  for (auto _ : state) store.SetString("CurrentWallet", std::to_string(wallet -= 25));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MemorySetWalletText);

}  // namespace
