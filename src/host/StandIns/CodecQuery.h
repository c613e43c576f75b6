#pragma once

#include "base/Guid.h"
#include "host/Machine/Machine.h"
#include "platform/CodecQuery.h"

namespace Orvex::Host {

/// The described machine has audio decoders and no other codecs.
class CodecQuery final : public Platform::ICodecQuery {
public:
    explicit CodecQuery(std::shared_ptr<Machine> machine) : _machine(std::move(machine)) {}

    std::vector<std::string> FindAllAsync(Platform::CodecKind kind, Platform::CodecCategory category,
                                          std::string_view subtype) const override {
        const auto wanted = Guid::TryParse(subtype);
        const auto machine = _machine->Description();
        std::vector<std::string> names;
        if (wanted && kind == Platform::CodecKind::Audio && category == Platform::CodecCategory::Decoder) {
            for (const auto& decoder : machine->Decoders) {
                if (Guid::TryParse(decoder.Subtype) == wanted) {
                    names.push_back(decoder.Name);
                }
            }
        }
        return names;
    }

private:
    std::shared_ptr<Machine> _machine;
};

} // namespace Orvex::Host
