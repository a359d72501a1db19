#pragma once

#include <QString>

// Why a backup or a restore could not write or read a file, said in Thai with what to do.
// The reason is found from how the files and folders stand when the copy has failed, so it
// is the same whatever words the system or the engine used (they follow it, for the
// administrator).
namespace app {

// Whose folder a file goes into: what a user can do about it differs.
enum class Folder { Chosen, OfDatabase };

// Why the folder cannot take a file of the given size: gone, read-only (by its mode too,
// so that a folder made read-only is refused even for an administrator, whom the system
// would let write), or without room on its disk; "" when nothing keeps it from taking one.
QString folderProblem(const QString& folder, qint64 bytes, Folder whose);

// Why a file of the given size could not be written into the folder: one of
// folderProblem()'s reasons, or else a write that failed on the disk.
QString writeFailure(const QString& folder, qint64 bytes, Folder whose);

// Why the file could not be copied into the folder: the file gone or unreadable, one of
// folderProblem()'s reasons, or else a copy that failed.
QString copyFailure(const QString& from, const QString& folder, Folder whose);

// The failure as its box shows it: what could not be done, why and what to do, and the
// engine's words when there are any.
QString failureText(const QString& headline, const QString& reason, const QString& engine);

} // namespace app
