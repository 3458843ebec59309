/*
 * Copies one file in blocks, or expands it through LZ32, and reports a failure by its cause: the
 * source, the destination or memory. copyCompressedFile decides by the header and hands a file
 * without the signature to copyPlainFile. Owners close the handles on every return, except the one
 * that LZInit takes over. The file time is set last, and only on a complete copy.
 */
#include "setup/file_copy.h"

#include <windows.h>

#include <lzexpand.h>
#include <shlwapi.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "setup/owner.h"

namespace {

using File = Owner<HANDLE, CloseHandle>;

constexpr DWORD BLOCK_BYTES = 65535;

// A compressed file begins with the signature, two more bytes and its expanded length.
constexpr std::string_view LZ_SIGNATURE = "SZDD\x88\xF0\x27\x33";
constexpr size_t LZ_LENGTH_OFFSET = 10;
// The length takes the 4 bytes from offset 10, which follow 8 bytes of signature and 2 others.
constexpr size_t LZ_HEADER_BYTES = 14;

/// Nobody can write to the file while it is open, the installer included.
File openFile(const std::string& path, DWORD access, DWORD disposition) {
    const HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileA reports failure with INVALID_HANDLE_VALUE, which is not null, so it is
    // translated for the owner's test.
    return File(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

File openForReading(const std::string& path) {
    return openFile(path, GENERIC_READ, OPEN_EXISTING);
}

File createForWriting(const std::string& path) {
    return openFile(path, GENERIC_WRITE, CREATE_ALWAYS);
}

bool isSameFile(const File& file, const std::string& path) {
    // This handle is closed on return, before the destination is opened for writing, which it
    // would otherwise block. A destination that does not exist is not the same file.
    const File other = openForReading(path);
    BY_HANDLE_FILE_INFORMATION a, b;
    if (!other || !GetFileInformationByHandle(file.get(), &a) ||
        !GetFileInformationByHandle(other.get(), &b)) {
        return false;
    }
    // Some network drives give every file the index 0.
    return (a.nFileIndexHigh || a.nFileIndexLow) && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber;
}

void copyFileTime(const File& from, const File& to) {
    FILETIME written;
    if (GetFileTime(from.get(), nullptr, nullptr, &written)) {
        SetFileTime(to.get(), nullptr, nullptr, &written);
    }
}

std::string readHeader(const File& file) {
    std::string header(LZ_HEADER_BYTES, '\0');
    DWORD count = 0;
    ReadFile(file.get(), header.data(), LZ_HEADER_BYTES, &count, nullptr);
    // Cut to what was read: a file of 5 bytes gives 5, and a failed read gives none.
    header.resize(count);
    return header;
}

CopyResult lzFailure(LONG error) {
    switch (error) {
        case LZERROR_GLOBALLOC:
        case LZERROR_GLOBLOCK: return CopyResult::NoMemory;
        case LZERROR_BADOUTHANDLE:
        case LZERROR_WRITE: return CopyResult::DestinationUnwritable;
        default: return CopyResult::SourceUnreadable;
    }
}

/// LZCopy takes the end of a truncated file for success, so the length has the last word.
CopyResult expand(INT lzSource, const File& to, uint32_t expectedLength) {
    const LONG length = LZCopy(lzSource, HandleToLong(to.get()));
    if (length < 0) return lzFailure(length);
    return static_cast<uint32_t>(length) == expectedLength ? CopyResult::Copied
                                                           : CopyResult::SourceUnreadable;
}

}  // namespace

CopyResult copyPlainFile(const std::string& source, const std::string& destination) {
    const File from = openForReading(source);
    if (!from) return CopyResult::SourceUnreadable;
    // Without this check, a copy onto itself would fail as unwritable, because the open source
    // shares only reading.
    if (isSameFile(from, destination)) return CopyResult::Copied;
    const File to = createForWriting(destination);
    if (!to) return CopyResult::DestinationUnwritable;

    std::array<char, BLOCK_BYTES> block;
    DWORD read = 0, written = 0;
    // A short block marks the end. 70000 bytes take reads of 65535 and 4465; exactly 65535 take a
    // second read of 0 bytes, which writes nothing.
    do {
        if (!ReadFile(from.get(), block.data(), BLOCK_BYTES, &read, nullptr)) {
            return CopyResult::SourceUnreadable;
        }
        if (!WriteFile(to.get(), block.data(), read, &written, nullptr) || written < read) {
            return CopyResult::DestinationUnwritable;
        }
    } while (read == BLOCK_BYTES);
    // This follows the last write, which would otherwise change the time again.
    copyFileTime(from, to);
    return CopyResult::Copied;
}

CopyResult copyCompressedFile(const std::string& source, const std::string& destination) {
    const File from = openForReading(source);
    if (!from) return CopyResult::SourceUnreadable;
    const std::string header = readHeader(from);
    // The header's start is compared with the signature, not the reverse, so a file cut off after
    // SZDD still counts as compressed. It then fails the size check below instead of being copied
    // as plain; an empty file does too.
    if (!LZ_SIGNATURE.starts_with(header.substr(0, LZ_SIGNATURE.size()))) {
        return copyPlainFile(source, destination);
    }
    if (header.size() < LZ_HEADER_BYTES) return CopyResult::SourceUnreadable;
    uint32_t length = 0;
    std::memcpy(&length, &header[LZ_LENGTH_OFFSET], sizeof length);

    // LZOpenFile takes paths of 127 characters at most. LZInit takes a handle, and keeps it.
    File lzFile = openForReading(source);
    if (!lzFile) return CopyResult::SourceUnreadable;
    const INT lzSource = LZInit(HandleToLong(lzFile.get()));
    if (lzSource < 0) return lzFailure(lzSource);
    // From here LZClose closes the handle, and the owner must not close it a second time. If
    // LZInit fails, the owner still does.
    lzFile.release();

    const File to = createForWriting(destination);
    const CopyResult result = to ? expand(lzSource, to, length) : CopyResult::DestinationUnwritable;
    LZClose(lzSource);
    if (result == CopyResult::Copied) copyFileTime(from, to);
    return result;
}

std::string findCompressedFile(const std::string& path) {
    // Replaces the last character, as in SETUP.EXE and SETUP.EX_. The plain name wins when both
    // exist, and is also the answer when neither does, so that the copy reports the source as
    // unreadable.
    const std::string marked = path.substr(0, path.size() - 1) + '_';
    return !PathFileExistsA(path.c_str()) && PathFileExistsA(marked.c_str()) ? marked : path;
}
