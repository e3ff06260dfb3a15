// A downloaded sheet, damaged: the CSV reader, the cache of its columns, and the reader of one of the sheets that the
// game registers. The first line of an input names that sheet by its loader name; a line that names none picks one by
// its length. The rest is the CSV.
#include <algorithm>

#include "config/sheets/sheet_data.h"
#include "fuzz/support/fuzz_input.h"

namespace Tidewater {
namespace {

const std::vector<SheetDefinition>& Sheets() {
    static const std::vector<SheetDefinition> sheets = [] {
        Fuzz::StartRuntime();
        return RegisteredSheets();
    }();
    return sheets;
}

}  // namespace
}  // namespace Tidewater

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tidewater;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view name = input.substr(0, lineEnd), csv = input.substr(std::min(lineEnd + 1, size));
    const auto named = std::ranges::find(Sheets(), name, &SheetDefinition::loaderName);
    const SheetDefinition& definition = named != Sheets().end() ? *named : Sheets()[name.size() % Sheets().size()];
    SheetTable table;
    try {
        table = SheetTable::Parse(csv);
    } catch (const std::exception&) {
        return 0;
    }
    // The cache holds the columns as JSON, and must give back the table that was read.
    const std::string cache = ToJsonText(table);
    if (const std::string reread = ToJsonText(FromJsonText<SheetTable>(cache)); reread != cache)
        Fuzz::Fail("The cached table reads back otherwise", cache, reread);

    const std::unique_ptr<SheetData> sheet = definition.create();
    try {
        sheet->SetTable(std::move(table));
    } catch (const std::exception&) {
        // The game keeps the values it had, and says so in the log.
    }
    return 0;
}
