/*
 * Sends support mails through EmailSupportManager and checks the mailto link that reaches the
 * device. The fixture records the opened links; OpenedFields splits the single link's query into
 * fields and decodes them, so the tests compare the text as a mail app would show it. One test
 * sends no log, the other follows a log through encryption, link escaping and back.
 */
#include "core/util/rc4.h"
#include "platform/device/device.h"
#include "support/runtime_test.h"
#include "tools/support/email_support_manager.h"

namespace Tidewater {
namespace {

// Decodes percent-encoding the way a mail app does; a "+" stays a "+".
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the percent sign; a cut-off "%2" at the end is copied as it
        // stands. "%26" is read as hex 26, which is 38, the code of "&". Two characters that are
        // no hex number, as in "%zz", make std::stoi throw.
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

class SupportMail : public RuntimeTest {
protected:
    SupportMail() {
        Device::OnUrlOpened().Subscribe(Bind([this](const std::string& url) { opened.push_back(url); }));
    }

    // The query's fields of the one link opened, decoded.
    std::map<std::string, std::string> OpenedFields() {
        EXPECT_EQ(opened.size(), 1u);
        if (opened.empty()) return {};
        const std::string& link = opened.front();
        EXPECT_TRUE(link.starts_with("mailto:help@tidewater.example?")) << link;
        std::map<std::string, std::string> fields;
        std::string_view query = std::string_view(link).substr(link.find('?') + 1);
        while (!query.empty()) {
            // Without a further "&" find gives npos, and min turns that into the rest of the
            // query. The split comes before the decoding, so an escaped "&" inside the body does
            // not start a new field.
            const size_t end = std::min(query.find('&'), query.size());
            const std::string_view field = query.substr(0, end);
            const size_t equals = field.find('=');
            fields[std::string(field.substr(0, equals))] = Unescape(field.substr(equals + 1));
            // Steps past the field and its "&". For "a=1&b=2" it removes 4 characters; for the
            // last "b=2" it would also be 4, and min holds it to 3, which ends the loop.
            query.remove_prefix(std::min(end + 1, query.size()));
        }
        return fields;
    }

    EmailSupportManager mail{"help@tidewater.example"};
    std::vector<std::string> opened;
};

TEST_F(SupportMail, AMailWithoutALogStatesOnlyThePlatformAndVersion) {
    mail.SendMailToSupport("", "Log");
    const auto fields = OpenedFields();
    EXPECT_EQ(fields.at("subject"), "Tidewater Support!");
    EXPECT_EQ(fields.at("body"),
              "GameData: Android(" + Device::AppVersion() + ")\n-----------------------\nType your message here.");
    // A mail app that reads "+" as a space still gets the spaces, and nothing else becomes one.
    EXPECT_EQ(opened.front().find('+'), std::string::npos);
    EXPECT_NE(opened.front().find("Type%20your%20message"), std::string::npos);
}

TEST_F(SupportMail, TheLogBlockSurvivesTheLinkAndDeciphersIntact) {
    // Text that a crash log may hold: marks that end or split a link, and letters beyond ASCII.
    const std::string log = "Error -> #1 & 2 + 3 = ? 100% naïve\nat Board::Merge()";
    mail.SendMailToSupport(log, "Log");
    const std::string body = OpenedFields().at("body");
    const std::string notice =
        "\n \n \n Do not change the information below.\nYour data to analyze your request."
        "\u2193\u2193\u2193\n#Log";
    const size_t start = body.find(notice);
    ASSERT_NE(start, std::string::npos) << body;
    ASSERT_TRUE(body.ends_with("Log#")) << body;
    const size_t cipherStart = start + notice.size();
    // The 4 is the length of the closing "Log#", so the cipher is what lies between the notice and
    // that mark.
    const std::string cipher = body.substr(cipherStart, body.size() - 4 - cipherStart);
    EXPECT_EQ(Rc4::Decrypt(Device::kBundleIdentifier, cipher), log);
    // A bare "#" starts a link's fragment and would cut the body short, so the marks around the
    // log must travel escaped.
    EXPECT_EQ(std::count(opened.front().begin(), opened.front().end(), '#'), 0);
}

}  // namespace
}  // namespace Tidewater
