#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/sprite_frame.h"
#include "engine/scene/routine.h"

namespace hearthward {

/// A file read from inside a routine, the way the platform wants it:
///
///     LocalFile file = LocalFile::InData("settings.txt");
///     co_await file.Read();
///     if (file.Contents()) ...
class LocalFile {
public:
    explicit LocalFile(std::string pathOrAddress) : path(std::move(pathOrAddress)) {}
    static LocalFile InData(std::string_view relativePath);

    /// On a desktop it reads at once, without waiting a frame. On a phone it is a `Request`.
    Routine Read();

    /// A local-file request: "file://" goes in front of a path without "://", and the answer takes a frame.
    Routine Request();

    const std::string& Path() const { return path; }

    /// Empty when the file could not be read.
    const std::optional<std::string>& Contents() const { return contents; }

    /// The contents of a file of lines; empty when it could not be read. One that is missing, empty or ends
    /// in the middle of a line is named in the log.
    std::string_view AsLines() const;

    /// Null, and a line in the log, when the contents are not a picture. One that the coming scene named is
    /// ready, and not decoded again.
    FramePtr AsPicture() const;

private:
    std::string path;
    std::optional<std::string> contents;
};

}  // namespace hearthward
