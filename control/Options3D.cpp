/*
 * Converts between the controls of the 3D options dialog and plain settings, keeping no state
 * between calls. Typed and stepped speeds both end in ClampSpeed3D, and the radio mappings come in
 * pairs that undo each other for the offered values. The file functions build a chooser request
 * and read the help text without putting up a window.
 */
#include "control/Options3D.h"

#include <algorithm>
#include <cstdio>

#include "data/DataPath.h"
#include "data/LeadingInteger.h"
#include "data/PersonalFile.h"
#include "data/ReadFileBounded.h"

namespace vtr {

int ClampSpeed3D(int speed) { return std::clamp(speed, kSpeed3DMin, kSpeed3DMax); }

std::string FormatSpeed3D(int speed)
{
    char text[16];
    // The speed is not clamped here; the buffer has room for any 32-bit int with its sign.
    std::snprintf(text, sizeof text, "%.2d", speed);
    return text;
}

int Speed3DFromText(std::string_view text)
{
    // Text without a number, an empty edit included, therefore gives speed 1 and not 0.
    return ClampSpeed3D(ParseLeadingInt(text, IntOutOfRange::Saturate).value_or(0));
}

int StepSpeed3D(int speed, int delta)
{
    // Both are brought into a small range first, so the difference cannot overflow.
    const int start = ClampSpeed3D(speed);
    // A step of 99 already crosses the whole range, so bounding delta loses nothing: speed 50 with
    // delta -1 gives 51, and with the lowest int it gives 50 + 99, clamped to 99.
    const int step = std::clamp(delta, -kSpeed3DMax, kSpeed3DMax);
    return ClampSpeed3D(start - step);
}

int ReliefRadioOfMode(int mode)
{
    switch (mode) {
    case 0: return kReliefMassRadioId;
    case 1: return kReliefBindingRadioId;
    case 2: return kReliefE2RadioId;
    default: return kNoRadio;
    }
}

int ReliefModeOfRadio(int radioId)
{
    switch (radioId) {
    case kReliefMassRadioId: return 0;
    case kReliefBindingRadioId: return 1;
    case kReliefE2RadioId: return 2;
    default: return -1;
    }
}

int SizeRadioOfWidth(int width)
{
    switch (width) {
    case 640: return kSize640RadioId;
    case 800: return kSize800RadioId;
    case 1024: return kSize1024RadioId;
    default: return kNoRadio;
    }
}

BackBufferSize3D SizeOfRadio(int radioId)
{
    switch (radioId) {
    case kSize800RadioId: return {800, 600};
    case kSize1024RadioId: return {1024, 768};
    default: return {640, 480};
    }
}

bool IsOffered3DSize(int width, int height)
{
    // The width picks the radio and the radio's size is then compared whole: 800 x 500 finds the
    // 800 radio but fails against 800 x 600.
    const int radio = SizeRadioOfWidth(width);
    return radio != kNoRadio && SizeOfRadio(radio) == BackBufferSize3D{width, height};
}

FileChoice Options3DFileRequest(const std::filesystem::path& programFolder, bool english)
{
    FileChoice request;
    request.filter = english ? "Complementary files (*.bin)|*.bin||"
                             : "Fichiers compl\xE9mentaires (*.bin)|*.bin||";
    request.defaultName = "*.bin";
    request.defaultExtension = "bin";
    request.folder = ResolveDataPath(programFolder, kPersonalFolder);
    return request;
}

std::string_view Help3DFileName(bool english) { return english ? "Tesk3den.hlp" : "Tesk3dfr.hlp"; }

std::string ReadHelp3DText(const std::filesystem::path& programFolder, bool english)
{
    Result<std::string> bytes = ReadFileBounded(ResolveDataPath(programFolder, Help3DFileName(english)),
                                                kHelp3DMaxBytes);
    if (!bytes)
        return {};
    std::string text = std::move(*bytes);
    std::erase(text, '\0');
    return text;
}

}  // namespace vtr
