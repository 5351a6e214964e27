#include "app/backends/SavedFiles.h"

#include <emscripten.h>

namespace app {

namespace {

// Whether a file of the folder was written since the last call. Files carry the page's wall
// clock (ms), which this compares with the time of the last call: ">=" also catches a write in
// the same millisecond as that call, at the price of a write-back too many now and then.
// clang-format off
EM_JS(int, FolderChangedSinceLastCheck, (const char* folder), {
  const saves = Module.korvaneSaves || (Module.korvaneSaves = {running: false, again: false});
  const since = saves.checkedAt || 0;
  saves.checkedAt = Date.now();
  const path = UTF8ToString(folder);
  let names;
  try {
    names = FS.readdir(path);
  } catch (e) {
    return 0;
  }
  for (const name of names) {
    if (name === '.' || name === '..') continue;
    if (FS.stat(path + '/' + name).mtime.getTime() >= since) return 1;
  }
  return 0;
});

// IndexedDB allows one write-back of the folder at a time: a change made while one runs is
// written by another as soon as it ends.
EM_JS(void, WriteFolderBack, (), {
  const saves = Module.korvaneSaves || (Module.korvaneSaves = {running: false, again: false});
  if (saves.running) {
    saves.again = true;
    return;
  }
  const run = () => {
    saves.running = true;
    saves.again = false;
    FS.syncfs(false, (error) => {
      saves.running = false;
      if (error) console.error('korvane: the saves could not be written to IndexedDB: ' + error);
      if (Module.onSavesWritten) Module.onSavesWritten(error);
      if (saves.again) run();
    });
  };
  run();
});
// clang-format on

}  // namespace

void SavedFiles::WriteBackChanges() {
  if (FolderChangedSinceLastCheck(kFolder) != 0) {
    WriteFolderBack();
  }
}

void SavedFiles::WriteBack() {
  WriteFolderBack();
}

}  // namespace app
