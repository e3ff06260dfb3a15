/*
 * Checks ServerDataEditorBase from three sides: quoting a record or text into one CSV cell,
 * writing a CSV file under Temp with a log line, and returning the text of a labeled field. The
 * field case queues an edit on the runtime's EditorForm and reads it back through
 * LabeledTextField, so the order of those calls decides which one gets the edit.
 */
#include "tools/developer/server_data_editor.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"
#include "platform/widgets/editor_form.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

struct Row {
    std::string Name;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Name, Count))

using ServerDataEditor = RuntimeTest;

TEST_F(ServerDataEditor, ARecordBecomesOneQuotedCell) {
    // The record is written as JSON, its inner quotes are doubled and the whole is wrapped in
    // quotes, so the comma between Name and Count does not split the cell.
    EXPECT_EQ(ServerDataEditorBase::GetCurrentData(Row{"Vase", 3}), R"("{""Name"":""Vase"",""Count"":3}")");
    EXPECT_EQ(ServerDataEditorBase::QuoteCell("12"), R"("12")");
}

TEST_F(ServerDataEditor, TheFileReplacesTheOneBefore) {
    ServerDataEditorBase::CreateCsvFile("old", "Lamps");
    ServerDataEditorBase::CreateCsvFile("a,b\n1,2\n", "Lamps");
    EXPECT_EQ(ProfileFiles::Read("Temp/Lamps.csv"), "a,b\n1,2\n");
    // The whole path, where the tool's user finds it.
    EXPECT_EQ(Logged("Save CSV -> " + ProfileFiles::PathOf("Temp/Lamps.csv").string()), 2);
}

TEST_F(ServerDataEditor, ALabeledFieldGivesTheTextAsEdited) {
    EXPECT_EQ(ServerDataEditorBase::LabeledTextField("Name", "Vase"), "Vase");
    Runtime::Get<EditorForm>().QueueEdit("Name", "Lamp");
    EXPECT_EQ(ServerDataEditorBase::LabeledTextField("Count", "3"), "3") << "the edit is another label's";
    EXPECT_EQ(ServerDataEditorBase::LabeledTextField("Name", "Vase"), "Lamp");
    EXPECT_EQ(ServerDataEditorBase::LabeledTextField("Name", "Vase"), "Vase") << "an edit is read once";
    // Rows count from zero: index 2 is the third call above, the one that took the queued edit.
    const std::vector<std::string> row{"Label Name 100", "TextField Lamp"};
    EXPECT_EQ(Runtime::Get<EditorForm>().Rows().at(2), row);
}

}  // namespace
}  // namespace Tidewater
