/*
 * Writes a session as a header followed by the bare arrays, and reads it back. Each transfer
 * function serves both directions: given a Writer it stores the values, given a Reader it fills
 * them, so the two orders cannot drift apart. Decoding must take the header first, because its
 * order and flags size the arrays that the body then fills.
 */
#include "engine/session_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <istream>
#include <ostream>

#include "engine/twiddle_table.h"

namespace {

static_assert(std::endian::native == std::endian::little, "values are stored as they are held");
static_assert(sizeof(FixedComplex) == 2 * sizeof(Q31));

using Magic = std::array<char, 32>;
// With its terminator the text takes 23 of the 32 bytes, and the rest are zero.
constexpr char MAGIC_TEXT[] = "TREL Data File Ver 1.0";
constexpr uint16_t HEADER_LENGTH = 88;
/// The header without its reserved bytes.
constexpr uint16_t FIELDS_LENGTH = 68;

struct Writer {
    void operator()(const auto& value) const {
        out.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // A flag takes two bytes in the file. As a plain function this is preferred to the template
    // above, which would store a bool as it is held.
    void operator()(bool flag) const { (*this)(uint16_t{flag}); }
    template <class Value>
    void operator()(const std::vector<Value>& values) const {
        for (const Value& value : values) (*this)(value);
    }

    std::ostream& out;
};

/// Reads on past the end, so that the stream need only be checked once.
struct Reader {
    void operator()(auto& value) const { in.read(reinterpret_cast<char*>(&value), sizeof value); }
    void operator()(bool& flag) const {
        uint16_t stored = 0;
        (*this)(stored);
        flag = stored != 0;
    }
    template <class Value>
    void operator()(std::vector<Value>& values) const {
        for (Value& value : values) (*this)(value);
    }

    std::istream& in;
};

void transferAll(const auto& transfer, auto&... values) {
    (transfer(values), ...);
}

/// What follows the magic text and the header's length, in the file's order.
void transferFields(const auto& transfer, auto& header) {
    auto& driver = header.parameters;
    transferAll(transfer, driver.fOversampling, driver.fSamplingFrequency, driver.fVrefA,
                driver.fVrefB, header.nFftOrder, driver.nAdcBits, header.nAvgPeriod,
                header.nFramesAccumulated, header.bPdfEnabled, header.bCorEnabled,
                header.bExpAvgEnabled);
}

/// The arrays that are switched off are empty.
void transferBody(const auto& transfer, auto& averages) {
    // No element count is stored: each vector's present size decides how much is read or written,
    // so the averages must be allocated before they are read.
    transferAll(transfer, averages.pPowerA, averages.pPowerB, averages.pCrossSpectrum,
                averages.pAutoCorrA, averages.pAutoCorrB, averages.pCrossCorr, averages.pPdfA,
                averages.pPdfB);
}

}  // namespace

void SessionHeader::write(std::ostream& out) const {
    const Writer writer{out};
    Magic magic{};
    std::ranges::copy(MAGIC_TEXT, magic.begin());
    transferAll(writer, magic, HEADER_LENGTH);
    transferFields(writer, *this);
    writer(std::array<char, HEADER_LENGTH - FIELDS_LENGTH>{});
}

bool SessionHeader::read(std::istream& in) {
    const Reader reader{in};
    Magic magic{};
    uint16_t headerLength = 0;
    transferAll(reader, magic, headerLength);
    transferFields(reader, *this);
    // Checked before the subtraction, which would otherwise go negative and turn into a huge
    // vector size. A stream that ends early leaves the length at 0 and is refused here too.
    if (headerLength < FIELDS_LENGTH) return false;
    // A length of 88 skips 20 bytes; a longer header is skipped whole, so that the body is found.
    std::vector<char> reserved(headerLength - FIELDS_LENGTH);
    reader(reserved);

    // The comparison includes the text's terminator. The order is limited before anyone uses it as
    // a shift count for array sizes.
    return in && std::equal(std::begin(MAGIC_TEXT), std::end(MAGIC_TEXT), magic.begin()) &&
           nFftOrder >= MIN_FFT_ORDER && nFftOrder <= MAX_FFT_ORDER && parameters.isUsable();
}

bool encodeSession(std::ostream& out, const SessionHeader& header, const Averages& averages) {
    header.write(out);
    transferBody(Writer{out}, averages);
    // A stream's error state persists, so this one check also covers the earlier writes.
    return out.flush().good();
}

std::optional<Session> decodeSession(std::istream& in) {
    SessionHeader header;
    if (!header.read(in)) return std::nullopt;
    Averages averages(header.nFftOrder, header.bPdfEnabled, header.bCorEnabled);
    transferBody(Reader{in}, averages);
    if (!in) return std::nullopt;
    return Session{header, std::move(averages)};
}
