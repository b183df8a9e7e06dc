/*
 * Unpacks zip archives entry by entry, packs a directory into an archive, and turns text into
 * Base64 of gzip data and back. All unpacking runs through one class that owns the open archive
 * and counts the bytes it has passed; its callers differ in how they report progress and failures
 * and in whether they let frames pass. Unzip and Zip catch exceptions at two levels: around one
 * entry, to name it in the message, and around the whole work, for failures such as an archive
 * that does not open. The routines catch nothing themselves.
 */
#include "boot/ZPZip.h"

#include "base/AtomicFile.h"
#include "base/Base64.h"
#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"
#include "base/ZipArchive.h"
#include "base/ZipWriter.h"
#include "base/Zlib.h"

namespace Zeph::ZPZip {
namespace {

constexpr size_t ChunkSize = 2048;

/// Takes the entries of an archive to a directory, one by one.
class Extraction {
public:
    Extraction(ZipArchive archive, String directory, const String& password, bool overwrite, Action<float> onProgress)
        : _archive(std::move(archive)), _directory(std::move(directory)), _overwrite(overwrite),
          _onProgress(std::move(onProgress))
    {
        _archive.SetPassword(password);
    }

    int Count() const { return static_cast<int>(_archive.Entries().size()); }
    const ZipArchive::Entry& Entry(int index) const { return _archive.Entries()[index]; }

    void Extract(int index)
    {
        const ZipArchive::Entry& entry = Entry(index);
        // Counted before the entry is written, and also when it is then skipped. With entries of
        // 300 and 500 compressed bytes in an archive of 1000, the reports are 0.3 and 0.8; the
        // archive's own headers keep the sum below 1.
        _passed += entry.CompressedSize;
        Report(static_cast<float>(_passed) / static_cast<float>(_archive.Length()));
        // An entry without a name stands for the output directory itself.
        if (entry.Name.IsEmpty())
            return Directory::Create(_directory);
        // Comes before the name is joined to the directory, so a refused entry creates nothing.
        if (entry.IsSymbolicLink || !Path::IsContained(entry.Name))
            throw InvalidDataError(Format("The entry \"{0}\" is a link or leaves the directory.", entry.Name));

        const String target = Path::Combine(_directory, entry.Name);
        // An archive may hold "a/b.txt" without an entry for "a", so the parent is created for
        // files too.
        Directory::Create(Path::GetDirectoryName(target));
        if (entry.IsDirectory() || (!_overwrite && File::Exists(target)))
            return;
        // The target changes only with Commit. If reading throws halfway, an existing file keeps
        // its old content.
        AtomicFile file(target);
        _archive.Read(
            index, [&](ByteSpan chunk) { file.Write(chunk); }, ChunkSize);
        file.Commit();
    }

    void Report(float progress) const
    {
        if (_onProgress)
            _onProgress(progress);
    }

private:
    ZipArchive _archive;
    String _directory;
    bool _overwrite;
    Action<float> _onProgress;
    int64_t _passed = 0;
};

// Takes the extraction by value, so that the routine owns it while it waits between frames.
Engine::Routine ExtractInSlices(Extraction extraction)
{
    int64_t sincePause = 0;
    for (int index = 0; index < extraction.Count(); ++index) {
        extraction.Extract(index);
        sincePause += extraction.Entry(index).CompressedSize;
        // Pauses fall only between entries: after two of 300000 bytes the sum of 600000 exceeds
        // the threshold, while a single huge entry is still written within one frame.
        if (sincePause > Threshold) {
            sincePause = 0;
            co_await Engine::NextFrame();
        }
    }
    // The entries' reports stop short of 1, and an archive without entries makes none at all.
    extraction.Report(1);
}

/// The full text of what `body` throws.
template <class Body>
std::optional<String> FailureOf(Body&& body)
{
    try {
        body();
        return std::nullopt;
    } catch (const std::exception& exception) {
        return Error::From(exception).ToString();
    }
}

// The kind is the last argument but comes first in the text, as in "file error, file =a.txt,
// err=...".
String EntryFailure(const String& name, bool isDirectory, const String& error)
{
    return Format("{2} error, file ={0}, err={1} ", name, error, isDirectory ? "dir" : "file");
}

// `count` must not be 0, which holds because the callers are inside a loop over that many items.
// One of four done gives 25.
void ReportPercent(const Action<float>& onProgress, int done, int count)
{
    if (onProgress)
        onProgress(100.0f * static_cast<float>(done) / static_cast<float>(count));
}

std::optional<String> ExtractAll(const String& zipPath, const String& outputDir, const Action<float>& onProgress)
{
    // The extraction gets no callback, because its fractions of bytes would mix with the
    // percentages of entries reported below.
    Extraction extraction(ZipArchive::Open(zipPath), outputDir, "", true, nullptr);
    for (int index = 0; index < extraction.Count(); ++index) {
        if (const auto error = FailureOf([&] { extraction.Extract(index); }))
            return EntryFailure(extraction.Entry(index).Name, extraction.Entry(index).IsDirectory(), *error);
        ReportPercent(onProgress, index + 1, extraction.Count());
    }
    return std::nullopt;
}

std::optional<String> WriteArchive(const String& path, const String& sourceDir, const Action<float>& onProgress)
{
    // Turns a found path into a name inside the archive: with the source "/data/res",
    // "/data/res/a/b.txt" becomes "a/b.txt".
    const auto nameOf = [&](const String& inside) { return inside.Substring(sourceDir.Length()).TrimStart('/'); };
    ZipWriter writer;
    // Directories get entries of their own, so that empty ones are kept as well.
    for (const String& directory : Directory::GetDirectories(sourceDir, Directory::Search::Recursive))
        writer.AddDirectory(TransformDirectory(nameOf(directory)));

    const std::vector<String> files = Directory::GetFiles(sourceDir, Directory::Search::Recursive);
    for (int index = 0; index < std::ssize(files); ++index) {
        const String name = TransformFile(nameOf(files[index]));
        // The whole inner path is tested, so "metadata/a.txt" is left out while the entry of its
        // directory stays. Files left out still count towards progress.
        if (!name.Contains("meta") && !name.Contains("manifest")) {
            if (const auto error = FailureOf([&] { writer.Add(name, File::ReadAllBytes(files[index])); }))
                return EntryFailure(name, false, *error);
        }
        ReportPercent(onProgress, index + 1, static_cast<int>(files.size()));
    }
    // Reached only when every file was added, so a file that cannot be read leaves no new archive
    // behind.
    File::WriteAllBytes(path, writer.ToBytes());
    return std::nullopt;
}

} // namespace

std::optional<String> Unzip(const String& zipPath, const String& outputDir, const Action<float>& onProgress)
{
    std::optional<String> entryFailure;
    const auto failure = FailureOf([&] { entryFailure = ExtractAll(zipPath, outputDir, onProgress); });
    // At most one of the two is set: when ExtractAll throws, `entryFailure` was never assigned.
    return failure ? failure : entryFailure;
}

std::optional<String> UnZip(const String& zipedFile, const String& strDirectory, const String& password, bool overWrite,
    const Action<float>& onProgress)
{
    // Opening the archive belongs inside too, so that its failure comes back as text like that of
    // an entry.
    return FailureOf([&] {
        Extraction extraction(ZipArchive::Open(zipedFile), strDirectory, password, overWrite, onProgress);
        for (int index = 0; index < extraction.Count(); ++index)
            extraction.Extract(index);
    });
}

// The parameters are values because a routine may outlive the caller's arguments.
Engine::Routine UnZipAsync(
    String zipedFile, String strDirectory, String password, bool overWrite, Action<float> onProgress)
{
    Extraction extraction(ZipArchive::Open(zipedFile), strDirectory, password, overWrite, onProgress);
    co_await ExtractInSlices(std::move(extraction));
}

Engine::Routine UnZipAsync(std::shared_ptr<std::istream> stream, String strDirectory, String password, bool overWrite,
    Action<float> onProgress)
{
    Extraction extraction(ZipArchive::FromStream(stream, "stream"), strDirectory, password, overWrite, onProgress);
    co_await ExtractInSlices(std::move(extraction));
}

std::optional<String> Zip(const String& outPutDir, const String& sourceDir, const Action<float>& onProgress)
{
    const String path = Path::Combine(outPutDir, Path::GetFileName(sourceDir) + ".zip");
    std::optional<String> entryFailure;
    const auto failure = FailureOf([&] { entryFailure = WriteArchive(path, sourceDir, onProgress); });
    return failure ? failure : entryFailure;
}

String CompressString(const String& str)
{
    return Base64::Encode(Zlib::Compress(ToUtf8Bytes(str), Zlib::Container::Gzip));
}

// Undoes the steps of CompressString in reverse: Base64, then gzip, then the bytes as text.
String DecompressString(const String& str)
{
    return AsText(Zlib::Decompress(Base64::Decode(str), Zlib::Container::Gzip));
}

} // namespace Zeph::ZPZip
