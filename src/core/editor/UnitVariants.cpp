#include "core/editor/UnitVariants.h"

#include "core/model/Codes.h"
#include "core/unittypes/UnitTypeRecord.h"

#include <deque>
#include <string>

namespace tv {

namespace {

// "U01A.bmp" to "U22.bmp".
std::string PictureFile(int type, char letter)
{
    std::string file = "U";
    file += char('0' + type / 10);
    file += char('0' + type % 10);
    if (letter)
        file += letter;
    return file + ".bmp";
}

} // namespace

const std::vector<UnitVariant> &UnitVariants()
{
    // The file names live as long as the program; a deque keeps them in place.
    static std::deque<std::string> files;
    static const std::vector<UnitVariant> variants = [] {
        std::vector<UnitVariant> out;
        for (int t = 1; t <= UnitTypeCount; ++t) {
            const UnitTypeRecord &r = UnitTypeRecordOf(t);
            int picture = 0;
            for (const VariantRecord &v : r.variants) {
                files.push_back(PictureFile(t, v.letter));
                const int outlets = r.data.destinationCount == DestinationCount::Fixed ? r.data.outlets : v.outlets;
                out.push_back({t, ++picture, v.letter, files.back().c_str(), v.setsLastColumn,
                               v.lastColumnPerComponent, v.lastColumnBase, v.presetColumn, v.presetCode,
                               v.inletCount, outlets});
            }
        }
        return out;
    }();
    return variants;
}

const UnitVariant *FindUnitVariant(int type, int picture)
{
    for (const UnitVariant &v : UnitVariants())
        if (v.type == type && v.picture == picture)
            return &v;
    return nullptr;
}

int UnitVariantCount(int type)
{
    int n = 0;
    for (const UnitVariant &v : UnitVariants())
        if (v.type == type)
            ++n;
    return n;
}

std::int16_t VariantLastColumn(const UnitVariant &variant, int componentCount)
{
    if (!variant.setsLastColumn)
        return 0;
    const auto nc = static_cast<std::int16_t>(componentCount);
    return static_cast<std::int16_t>(variant.lastColumnPerComponent * nc + variant.lastColumnBase);
}

} // namespace tv
