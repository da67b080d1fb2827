#pragma once

#include <filesystem>
#include <functional>

namespace Tarvo {

/// Runs `run` in a process of its own on a disk whose power fails just before the `cutAt`-th sync
/// of `folder` or of a file in it, counting from 1, or just after `run` ends where it makes fewer;
/// `folder` is then left as the cut left it. Whether the cut came before the end. A process that
/// ends otherwise, by a signal, a non-zero exit or an exception, fails the test.
///
/// What the disk keeps through a cut, which is all this models:
/// - a file holds what it held at its last sync (`fsync` or `fdatasync`), and one never synced
/// holds
///   nothing: every write since is lost, none of them only in part;
/// - the folder's names are those it had at its last sync: a file created since has no name, and a
///   rename or a removal since is undone;
/// - what `folder` held as `run` began counts as synced. It holds plain files alone, and no file
///   outside it is modelled.
/// SQLite's syncs are seen by a VFS that wraps the default one and is the default in the process:
/// a file's by its sync, the folder's by the system call that the default VFS makes to open a
/// folder, which it does only to sync it. The game's own are seen by `fsync` and `fdatasync`, which
/// the test program takes from here in place of the C library's.
bool CutPowerAt(const std::filesystem::path& folder, const std::function<void()>& run, int cutAt);

}  // namespace Tarvo
