#pragma once

namespace Engine::Testing {

// An SQLite file system over the machine's own that has, on request, the troubles a real
// disk has: writes that fail (a full disk, a disk error), reads that fail, and database
// files that open read-only. Faults last until Heal; everything else passes straight on.
class FaultyFileSystem {
 public:
  static constexpr const char* NAME = "faulty";

  // Registers the file system on first use.
  static FaultyFileSystem& Get();

  void FailWrites(int code) { _writeFailure = code; }
  void FailReads(int code) { _readFailure = code; }
  void OpenReadOnly() { _readOnly = true; }
  void Heal() { *this = FaultyFileSystem(); }

  int WriteFailure() const { return _writeFailure; }
  int ReadFailure() const { return _readFailure; }
  bool ReadOnly() const { return _readOnly; }

 private:
  FaultyFileSystem() = default;

  int _writeFailure = 0;
  int _readFailure = 0;
  bool _readOnly = false;
};

}  // namespace Engine::Testing
