// The constants readers on any text, position and width: the fixed games' fields
// (ConstantPiece, ConstantValue, ConstantField) and the Custom game's three classes
// (CustomPositionConstant, CustomExtraConstant, the stores of the three dialogs).
//
// Input: 4 bytes position and 4 bytes width (little-endian, any int), then texts
// separated by '|': the constants text, then the Custom boxes (ten one-digit boxes,
// its extra box, the two-digit box and its extra, the three-digit box and its extra).

#include "FuzzCheck.h"
#include "custom/CustomConstants.h"
#include "engine/Constants.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>

namespace {

int32_t intAt(const uint8_t *data)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | data[i];
    int32_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

void checkValue(QStringView piece)
{
    const std::optional<int> value = ConstantValue(piece);
    bool blank = true;
    for (QChar c : piece)
        blank = blank && c == u' ';
    FUZZ_CHECK(value.has_value() == !blank);
    if (value)
        FUZZ_CHECK(*value >= -32767 && *value <= 32767);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 8)
        return 0;
    const int position = intAt(data);
    const int width = intAt(data + 4);
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char *>(data) + 8, qsizetype(size - 8)).split(u'|');
    const QString &text = texts[0];

    // The fixed games' reading.
    const QStringView piece = ConstantPiece(text, position, width);
    if (!piece.isEmpty()) {
        FUZZ_CHECK(position >= 1 && width >= 1);
        FUZZ_CHECK(piece.size() <= width);
        FUZZ_CHECK(piece.data() >= text.constData()
                   && piece.data() + piece.size() <= text.constData() + text.size());
        FUZZ_CHECK(piece.data() - text.constData() == qsizetype(width) * (position - 1));
    }
    checkValue(piece);
    checkValue(text);
    FUZZ_CHECK(ConstantField(text, position, width) == ConstantValue(piece));

    // The Custom game's classes, as stored by its dialogs and as read by its draws.
    auto box = [&](qsizetype i) { return i < texts.size() ? texts[i] : QString(); };
    std::array<QString, 10> oneDigit;
    for (size_t i = 0; i < oneDigit.size(); ++i)
        oneDigit[i] = box(1 + qsizetype(i));
    for (int cls = 1; cls <= 3; ++cls) {
        ProgramState state;
        state.Custom1Constants = oneDigit;
        state.Custom1ExtraConstant = box(11);
        state.Custom2Constants = box(12);
        state.Custom2ExtraConstant = box(13);
        state.Custom3Constants = box(14);
        state.Custom3ExtraConstant = box(15);
        state.CustomUpperLimit = int16_t(position);
        for (int p = -1; p <= 12; ++p) {
            if (auto v = CustomPositionConstant(state, p))
                FUZZ_CHECK(p >= 1 && p <= 10 && *v >= -32767 && *v <= 32767);
        }
        (void)CustomExtraConstant(state);
        (void)AnyCustomConstantSet(state);

        const auto kept = CustomConstantsClass(cls);
        const CustomConstantsOk ok =
            cls == 1   ? StoreCustom1Constants(state, oneDigit, box(11))
            : cls == 2 ? StoreCustom2Constants(state, box(12), box(13))
                       : StoreCustom3Constants(state, box(14), box(15));
        FUZZ_CHECK(ok.refused == !CustomClassHolds(state, kept));
        FUZZ_CHECK(AnyCustomConstantSet(state) == !ok.refused);
        for (int other = 1; other <= 3; ++other) {
            if (other != cls)
                FUZZ_CHECK(!CustomClassHolds(state, CustomConstantsClass(other)));
        }
        for (int p = 1; p <= 10; ++p)
            (void)CustomPositionConstant(state, p);
        (void)CustomExtraConstant(state);
    }
    return 0;
}
