// libFuzzer target for the hive reader: any bytes either fail to parse, or parse into keys and
// values that, written out and read again, come back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "reg_hive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<Hive> hive = ParseHive({reinterpret_cast<const char*>(data), size});
    if (!hive) {
        return 0;
    }
    std::string text = WriteHive(*hive);
    std::optional<Hive> again = ParseHive(text);
    if (!again || *again != *hive || WriteHive(*again) != text) {
        std::abort();
    }
    return 0;
}
