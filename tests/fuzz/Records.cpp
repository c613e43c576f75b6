// The input is read as the JSON of every kind of record.

#include "fuzz/Harness.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/NALBE/RunTimeParams.h"
#include "parameter-records/FALO/QUORM/InitTimeParams.h"
#include "parameter-records/FALO/QUORM/RunTimeParams.h"
#include "parameter-records/FALO/RealTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"
#include "parameter-records/FALO/VolaroProfile/RunTimeParams.h"
#include "parameter-records/GRESK/RunTimeParams.h"

namespace Orvex::Fuzz {
namespace {

template <class Record>
void ReadAs(const JsonReader& reader) {
    Record record;
    if (!Accepts([&] { ReadJson(reader, record); })) {
        return;
    }
    const auto copy = DeserializeJson<Record>(SerializeJson(record));
    Check(copy == record && copy.Hash() == record.Hash(), "A record survives its JSON");

    if (Bytes image; Accepts([&] { image = record.ToImage(); })) {
        Check(copy.ToImage() == image, "Equal records have one image");
    }
}

} // namespace

void Feed(std::string_view input) {
    const auto readAsEach = [](const JsonReader& reader) {
        ReadAs<FALO::InitTimeParams>(reader);
        ReadAs<FALO::RunTimeParams>(reader);
        ReadAs<FALO::RealTimeParams>(reader);
        ReadAs<FALO::NALBE::RunTimeParams>(reader);
        ReadAs<FALO::QUORM::InitTimeParams>(reader);
        ReadAs<FALO::QUORM::RunTimeParams>(reader);
        ReadAs<FALO::VolaroProfile::RunTimeParams>(reader);
        ReadAs<GRESK::RunTimeParams>(reader);
    };
    try {
        ReadJsonText(input, {}, readAsEach);
    } catch (const JsonReaderException&) {
        // It is no JSON at all.
    }
}

} // namespace Orvex::Fuzz
