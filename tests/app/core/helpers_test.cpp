/*
 * Covers the texts for player positions, formation cells, roles, money and grouped numbers, the
 * stepping of money amounts, and the connection check. The position tests share a fixture and
 * compare with translated labels, so a test that loads other labels has to load the usual ones
 * again before it ends. The currency test works through a stored preference and deletes it before
 * each country. The connection test pings a real socket on the loopback interface and needs no
 * outside network.
 */
#include "app/core/Helpers.h"
#include "app/backend/InternetHandler.h"
#include "app/events/EventManager.h"
#include "app/core/FormationPositionNames.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "platform/Preferences.h"
#include "app/core/TestTranslations.h"
#include "me/setup/PlayerPosition.h"

#include <gtest/gtest.h>

#include <limits>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class HelpersTest : public PositionLabelsTest {};

// Joins the positions into the bit mask that the label helper takes; their order does not matter,
// and an empty list gives 0.
int mask(std::initializer_list<PlayerPosition> positions) {
    int m = 0;
    for (PlayerPosition p : positions) m |= static_cast<int>(p);
    return m;
}

TEST_F(HelpersTest, CompactPositionLabels) {
    using P = PlayerPosition;
    struct Case {
        int mask;
        const char* label;
    };
    // A mask holding GK reads "GK" whatever else is set. Otherwise lines with equal sides share
    // one suffix: DL, DR, ML and MR give "D,MRL", while MC and AMR have different sides and stay
    // "MC,AMR".
    const Case cases[] = {
        {0, ""},
        {mask({P::GK}), "GK"},
        {mask({P::GK, P::DC, P::FC}), "GK"},
        {static_cast<int>(P::ANY), "GK"},
        {mask({P::DC}), "DC"},
        // Sides read right, left, centre.
        {mask({P::DL, P::DC, P::DR}), "DRLC"},
        // Lines on the same sides merge, also across a line that is not played.
        {mask({P::DL, P::DR, P::ML, P::MR}), "D,MRL"},
        {mask({P::DC, P::DMC}), "D,DMC"},
        {mask({P::DC, P::DMC, P::MC}), "D,DM,MC"},
        {mask({P::MC, P::AMR}), "MC,AMR"},
        {mask({P::DR, P::DMC, P::MC}), "DR,DM,MC"},
        {mask({P::FL, P::FC, P::FR}), "FRLC"},
        // Bits above the sixteen positions name nothing.
        {1 << 16, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helpers::GetPlayerPositionString(c.mask), c.label) << "mask " << c.mask;
        // The optional flag must not change the label for these masks.
        EXPECT_EQ(Helpers::GetPlayerPositionString(c.mask, true), c.label) << "mask " << c.mask;
    }
}

TEST_F(HelpersTest, FormationCellNamesFollowTheGrid) {
    GVX::FormationPositionNames::Rebuild();
    struct Case {
        int column, row;
        const char* name;
    };
    // Columns 0 to 6 run from the right side to the left and rows 0 to 9 from goal to attack: (0,
    // 1) is DR, (6, 2) is DL and (5, 9) is FL.
    for (const Case& c : {Case{3, 0, "GK"}, Case{0, 1, "DR"}, Case{6, 2, "DL"}, Case{4, 5, "MC"}, Case{1, 7, "AMR"},
                          Case{5, 9, "FL"}}) {
        EXPECT_EQ(Helpers::getFormationPositionName(FormationPosData(c.column, c.row)), c.name)
            << c.column << "," << c.row;
    }
    // Each cell lies one step outside the grid, at column 7, row 10 or column -1.
    for (const auto& outside : {FormationPosData(7, 0), FormationPosData(0, 10), FormationPosData(-1, 3)})
        EXPECT_THROW(Helpers::getFormationPositionName(outside), std::out_of_range);
}

TEST_F(HelpersTest, LabelsDropParenthesesAndTrimMergedLines) {
    TestTranslations::writeResource(
        "Translation_File_en_EN",
        R"j({"gvx-pos-d": "D", "gvx-pos-dm": " DM ", "gvx-pos-r": "(R)", "gvx-pos-l": "(L)", "gvx-pos-c": "(C)"})j");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(Helpers::GetPlayerPositionString(static_cast<int>(PlayerPosition::DC) |
                                               static_cast<int>(PlayerPosition::DMC)),
              "D,DMC");
    // A line that stands alone keeps the blanks of its label, so " DM " and "R" give " DM R". The
    // merged label above has them trimmed.
    EXPECT_EQ(Helpers::GetPlayerPositionString(static_cast<int>(PlayerPosition::DMR)), " DM R");
    // The table loaded above would otherwise stay in use for later tests.
    TestTranslations::Load(TestTranslations::positionLabels());
}

TEST_F(HelpersTest, RoleDescriptions) {
    EXPECT_EQ(Helpers::GetPlayerDescriptionString(1), "Goalkeeper");
    // 44 is a known role whose key the loaded table lacks, so the missing-key form appears. An
    // unknown code gives an empty text instead.
    EXPECT_EQ(Helpers::GetPlayerDescriptionString(44), "###playerdesc-generalFwd###");
    // 3 and 26 lie between known codes, so checking the range alone would not be enough.
    for (int code : {0, 3, 26, 45, -1}) EXPECT_EQ(Helpers::GetPlayerDescriptionString(code), "") << code;
}

}  // namespace

TEST(MoneyTexts, ShortTexts) {
    // The unit texts are whatever the translation holds for the two keys.
    const std::string m = Translation::GetText("million"), k = Translation::GetText("thousand");
    struct Case { double value; std::string text; };
    // Rounding may carry into the next unit: 999999 becomes 1 million, and 999900000 becomes
    // "1bn". The results for 525000 and 575000 fit steps of 50 thousand with ties going to the
    // even multiple: 10.5 steps become 10, and 11.5 become 12.
    for (const Case& c : {Case{1234567, "£1.25" + m}, Case{999999, "£1" + m}, Case{12345, "£12.25" + k},
                          Case{1240, "£1.25" + k}, Case{999, "£999"}, Case{-2500, "- £2.5" + k}, Case{0, "£0"},
                          Case{1e9, "£1bn"}, Case{9999999, "£10" + m}, Case{525000, "£500" + k},
                          Case{575000, "£600" + k}, Case{999'900'000, "£1bn"}, Case{150'000, "£150" + k}})
        EXPECT_EQ(MonetaryHelpers::GetValueText(c.value, true, "£"), c.text) << c.value;
    EXPECT_EQ(MonetaryHelpers::GetValueText(42, true, ""), "42");
}

TEST(MoneyTexts, RoundingAndStepping) {
    // Ties go to the even number, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(MonetaryHelpers::ToNearest(2.5, 1), 2);
    EXPECT_EQ(MonetaryHelpers::ToNearest(3.5, 1), 4);
    EXPECT_EQ(MonetaryHelpers::toNearestUp(101, 25), 125);
    EXPECT_EQ(MonetaryHelpers::toNearestUp(100, 25), 100);
    // Rounding gets coarser as the amount grows: 244 loses 4, while 60400000 loses 400000.
    for (auto [amount, rounded] : {std::pair{123456.0, 125000}, {765432.0, 770000}, {6040000.0, 6000000},
                                   {244.0, 240}, {60'400'000.0, 60'000'000}})
        EXPECT_EQ(MonetaryHelpers::RoundMonetaryValue(amount), rounded) << amount;
    struct Step { std::int32_t value; bool round; std::int32_t up, down; };
    // At some values the step up is larger than the step down: 100 goes to 125 or 95, and 50 to 55
    // or 48. With rounding on, 103 goes to 125 or 75 and does not stop at 100 on the way down.
    for (const Step& s : {Step{100, false, 125, 95}, Step{125, false, 150, 100}, Step{50, false, 55, 48},
                          Step{103, true, 125, 75}, Step{20'000'000, false, 21'000'000, 19'000'000}}) {
        EXPECT_EQ(MonetaryHelpers::IncrementMonetaryValue(s.value, s.round), s.up) << s.value;
        EXPECT_EQ(MonetaryHelpers::DecrementMonetaryValue(s.value, s.round), s.down) << s.value;
    }
}

TEST(MoneyTexts, DefaultCurrencyByCountry) {
    for (auto [country, code] : {std::pair{"DK", 3}, {"GB", 1}, {"DE", 2}, {"", 3}}) {
        // A stored currency wins over the country, so without this the first row would decide the
        // later ones.
        Preferences::DeleteKey(MonetaryHelpers::PrefCurrency);
        MonetaryHelpers::SetCurrency(std::string_view(country));
        EXPECT_EQ(Preferences::GetInt(MonetaryHelpers::PrefCurrency), code) << country;
    }
    // The last row left 3 in the preference. GB alone would give 1, so reading 3 shows that the
    // country was ignored.
    MonetaryHelpers::SetCurrency(std::string_view("GB"));
    EXPECT_EQ(Preferences::GetInt(MonetaryHelpers::PrefCurrency), 3) << "a stored currency stays";
    MonetaryHelpers::SetCurrency(2);
    EXPECT_EQ(Preferences::GetInt(MonetaryHelpers::PrefCurrency), 2);
}

TEST(NumberTexts, WholeNumbersWithGroupingKeepEveryDigit) {
    struct Case { std::int64_t value; const char* text; };
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so a detour through float
    // would change its last digit. The smallest 64-bit value has no positive counterpart, so
    // formatting must not simply negate it.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{-1234567, "-1,234,567"},
                          Case{16'777'217, "16,777,217"}, Case{123'456'789'012, "123,456,789,012"},
                          Case{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(Helpers::FormatNumberString(c.value), c.text) << c.value;
    // A half goes up to 3 here, whereas ToNearest takes 2.5 to 2.
    EXPECT_EQ(Helpers::FormatNumberString(2.5), "3");
    EXPECT_EQ(Helpers::FormatNumberString(-1234.4), "-1,234");
    EXPECT_EQ(Helpers::FormatNumberString(16'777'217.0), "16,777,217");
}

namespace {

// A TCP listener on a free loopback port, or the port it had once closed.
class LoopbackListener {
public:
    // The port is left at 0, which asks the system for a free one. No accept is needed, because
    // the kernel completes the handshake for connections waiting in the backlog.
    LoopbackListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 4);
        // getsockname reads this as the buffer size and overwrites it with the size of the
        // address. The port it reports is in network byte order, hence ntohs.
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(); }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        // Lets the destructor run after an explicit close without closing a descriptor number that
        // may be in use again.
        fd_ = -1;
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace

TEST(ConnectionTest, OnlyAnAnsweredPingOnAReachableNetworkCounts) {
    GVX::EventManager bus;
    GVX::InternetHandler internet(bus);
    LoopbackListener listener;
    internet.pingAddress = listener.address();
    using R = GVX::InternetHandler::Reachability;
    // Mobile data is disallowed, yet the carrier row below still expects a connection, so this
    // flag must not affect the result.
    internet.allowMobileDataNetwork = false;
    for (auto [reach, connected] : {std::pair{R::ViaLocalAreaNetwork, true}, {R::ViaCarrierDataNetwork, true},
                                    {R::NotReachable, false}}) {
        // Before C++20 a structured binding cannot be captured by its own name, hence the copy
        // into r.
        internet.NetworkReachability = [r = reach] { return r; };
        EXPECT_EQ(Helpers::HasInternetConnection(internet), connected) << static_cast<int>(reach);
    }
    // The loop ended on NotReachable. With the network reachable again, the closed port is what
    // makes the next check fail.
    internet.NetworkReachability = [] { return R::ViaLocalAreaNetwork; };
    listener.close();
    EXPECT_FALSE(Helpers::HasInternetConnection(internet)) << "nobody answers";
}
