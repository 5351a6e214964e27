#pragma once

namespace app {

// The data folder of the page's saves, kept in the browser's IndexedDB: the page loads it into
// memory before the program starts, and every change to its files is written back at the end
// of the frame that made it, before the browser can run anything else (a reload, the tab's
// closing). SQLite commits into the in-memory files as on a disk; the write-back makes them
// last. One write-back runs at a time; changes made meanwhile are written by the next one.
class SavedFiles {
 public:
  static constexpr const char* kFolder = "/saves";

  // Starts writing the folder back if a file in it changed since the last call.
  void WriteBackChanges();
  // Writes the folder back now (the page is being hidden or left).
  void WriteBack();
};

}  // namespace app
