/*
 * Runs the plain and the compressing copy functions against real files in a temporary folder. One
 * helper checks success for both: it stores a source, copies it over an existing file, and
 * compares bytes and time. The other cases check the result codes for damaged or missing sources
 * and for a file copied onto itself, and what is left on the disk afterwards.
 */
#include "setup/file_copy.h"

#include <gtest/gtest.h>

#include <random>

#include "setup/free_space.h"
#include "tests/setup/compressed.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;
using enum CopyResult;

namespace {

// The generator has its default seed, so a failure repeats with the same bytes.
std::string noise(size_t size) {
    std::minstd_rand random;
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

class FileCopy : public testing::Test {
protected:
    void expectCopy(decltype(copyPlainFile) copy, const std::string& stored,
                    const std::string& expected) {
        writeFile(source, stored);
        // Ageing the source means that a matching time must have been copied, since a file just
        // written would carry the present time.
        fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(1000));
        writeFile(destination, "an earlier copy");
        EXPECT_EQ(copy(source, destination), Copied);
        EXPECT_TRUE(readFile(destination) == expected);
        EXPECT_TRUE(fs::last_write_time(destination) == fs::last_write_time(source));
    }

    const TempFolder folder;
    // With 134 characters, each name alone is longer than the 128 that an OFSTRUCT can hold.
    const std::string source = folder / (std::string(130, 's') + ".DAT");
    const std::string destination = folder / (std::string(130, 'd') + ".DAT");
};

TEST_F(FileCopy, KeepsTheBytesAndTheTimeAtEverySize) {
    // The sizes around 65536 lie where a 16-bit count would wrap to 0.
    for (const size_t size : {0, 1, 65534, 65535, 65536, 150000}) {
        SCOPED_TRACE(size);
        const std::string bytes = noise(size);
        expectCopy(copyPlainFile, bytes, bytes);
        expectCopy(copyCompressedFile, compressed(bytes), bytes);
    }
    expectCopy(copyCompressedFile, "not compressed at all", "not compressed at all");
}

TEST_F(FileCopy, DamagedCompressedFileIsUnreadable) {
    const std::string whole = compressed(noise(100));
    // The cuts include those within the signature and the empty file. None of these may pass for
    // an uncompressed file.
    for (size_t length = 0; length < whole.size(); ++length) {
        writeFile(source, whole.substr(0, length));
        EXPECT_EQ(copyCompressedFile(source, destination), SourceUnreadable) << length;
    }
    // Offset 8 holds the 'A' that follows the signature.
    writeFile(source, std::string(whole).replace(8, 1, "Z"));
    EXPECT_EQ(copyCompressedFile(source, destination), SourceUnreadable) << "unknown method";
}

TEST_F(FileCopy, MissingSourceLeavesTheDestinationAlone) {
    writeFile(destination, "precious");
    EXPECT_EQ(copyPlainFile(source, destination), SourceUnreadable);
    EXPECT_EQ(copyCompressedFile(source, destination), SourceUnreadable);
    EXPECT_EQ(readFile(destination), "precious");
}

TEST_F(FileCopy, NeverWritesOverItsOwnSource) {
    // Both strings name one file, but comparing them as text would not show it.
    const std::string file = folder / "FILE.DAT", alias = folder / "sub\\..\\file.dat";
    writeFile(file, compressed("precious"));
    EXPECT_EQ(copyPlainFile(file, alias), Copied);
    EXPECT_EQ(copyCompressedFile(file, alias), DestinationUnwritable);
    EXPECT_EQ(readFile(file), compressed("precious"));
}

/// Others may write to the drive meanwhile, but a count that wraps is out by 4 GB at least.
TEST(FreeSpace, IsCountedBeyondFourGigabytes) {
    const TempFolder folder;
    const std::string destination = folder / "not\\yet\\there";
    // The destination does not exist yet, so the expected figure is taken from the root of its
    // drive.
    const uintmax_t bytes = fs::space(fs::path(destination).root_path()).available;
    EXPECT_NEAR(freeKilobytes(destination) * 1024.0, static_cast<double>(bytes), 0x1p30);
}

}  // namespace
