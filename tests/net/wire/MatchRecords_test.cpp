// The match records on the wire, byte for byte where the layout is fixed,
// and their round trips through the calls that carry them.
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"
#include "app/json/JsonFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace QuillonSpace;

namespace {

// Writes through the pointer form of WriteRecord, so the result starts with the presence byte,
// 0x01, before the record's own fields. The expected bytes and sizes below count that byte.
template <class T>
Bytes Encoded(const T& record) {
    WireWriter w;
    WriteRecord(w, &record);
    return w.take();
}

// The expected form of an int32, low byte first: 300 (0x012C) gives 2C 01 00 00. The cast to
// unsigned comes before the shift, so -1 gives four 0xFF bytes without shifting a negative number.
Bytes Le32(std::int32_t v) {
    Bytes b(4);
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The values are picked to be checked: 71.5 is exact in binary, so it can be compared with ==
// after a round trip, and a DOB of -1 is a run of 0xFF bytes that can be searched for.
GVX::PlayerData SomePlayer(std::int32_t id) {
    GVX::PlayerData p;
    p.PlayerID = id;
    p.Forename = "Ana";
    p.Surname = "Lima";
    p.DOB = -1;
    p.PlayerAttributes.Pace = 71.5f;
    return p;
}

}  // namespace

TEST(MatchRecords, TeamSnapshotBytes) {
    GVX::TeamData bare;
    bare.uid = "u";
    bare.Name = "FC";
    bare.isBot = true;
    // After the presence byte, each string has a two-byte prefix of its length plus one: "u" is 02
    // 00 75 and "FC" is 03 00 46 43. isBot follows as 0x01, and the closing four 0xFF bytes are
    // the count -1 of an absent list.
    EXPECT_EQ(Encoded(bare), (Bytes{0x01, 0x02, 0x00, 'u', 0x03, 0x00, 'F', 'C', 0x01, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The badge's own ID comes before the colour record's id; a kit is the
    // colour record alone.
    GVX::TeamBadgeData badge;
    // ID and id are two separate fields that differ only in case. Their values differ so that a
    // swapped order or a mixed-up name shows in the bytes.
    badge.ID = 7;
    badge.id = 9;
    GVX::TeamKitData kit;
    kit.id = 9;
    // The id is followed by three strings that are empty, not null: an empty string is 01 00, a
    // null one would be 00 00.
    const Bytes colours = Cat({Le32(9), {0x01, 0x00}, {0x01, 0x00}, {0x01, 0x00}});
    EXPECT_EQ(Encoded(badge), Cat({{0x01}, Le32(7), colours}));
    EXPECT_EQ(Encoded(kit), Cat({{0x01}, colours}));
    WireWriter w;
    WriteRecord(w, &badge);
    WireReader r(w.bytes());
    const auto back = ReadRecord<GVX::TeamBadgeData>(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ID, 7);
    EXPECT_EQ(back->id, 9);

    // Player records: the attribute set is always 141 bytes; DOB -1 is eight
    // 0xFF bytes; a card of type None is 30.
    GVX::PlayerAttributes attrs;
    EXPECT_EQ(Encoded(attrs).size(), 141u);
    const Bytes player = Encoded(SomePlayer(3));
    const Bytes dob(8, 0xFF);
    // This proves only that the eight bytes are somewhere in the record, not where they are.
    EXPECT_NE(std::search(player.begin(), player.end(), dob.begin(), dob.end()), player.end());
    GVX::Player card;
    card.CardType = GVX::CardConstants::PlayerCardType::None;
    const Bytes cardBytes = Encoded(card);
    // The card type is a four-byte number after the first nine bytes, so 30 reads 1E 00 00 00. A
    // field added in front of it moves this offset.
    EXPECT_EQ(Bytes(cardBytes.begin() + 9, cardBytes.begin() + 13), Le32(30));
}

TEST(MatchRecords, TeamSnapshotRoundTripsThroughTheOpponentCall) {
    GVX::TeamData team;
    team.uid = "user-1";
    team.Name = "Rovers";
    team.Badge = GVX::TeamBadgeData{};
    team.Badge->PrimaryColour = "#fff";
    team.Stadium = GVX::TeamStadiumData{};
    // The pieces are filled in member order, so the last number, 4, is the PieceLocation checked
    // below. In the same way the first 5 of the TrainingDrill is its Boost.
    team.Stadium->StadiumPieces = std::vector<std::optional<GVX::TeamStadiumPieces>>{GVX::TeamStadiumPieces{1, 2, 3, 4}};
    team.Tactics = GVX::TeamTacticsData{};
    team.Tactics->FormationID = 4;
    GVX::Player first;
    first.PlayerID = 11;
    first.TrainingDrill = GVX::TrainingDrill{5, 1, 2, 3};
    // A line-up with empty entries keeps them where they are.
    team.Tactics->Lineup = std::vector<std::optional<GVX::Player>>{first, std::nullopt, first};
    team.PlayerData = std::vector<std::optional<GVX::PlayerData>>{SomePlayer(11), std::nullopt};

    const Bytes payload = Calls::FoundOpp::Encode(team);
    auto [back] = Calls::FoundOpp::Decode(payload);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "Rovers");
    EXPECT_EQ(back->Badge->PrimaryColour, "#fff");
    // Kit was never set above, so this shows that an absent record comes back absent and not as
    // one with default values.
    EXPECT_FALSE(back->Kit);
    EXPECT_EQ(back->Stadium->StadiumPieces->at(0)->PieceLocation, 4);
    // The size is asserted before at(1) and at(2) are used. The empty entry must keep its place,
    // or the second player would slide from index 2 to index 1.
    ASSERT_EQ(back->Tactics->Lineup->size(), 3u);
    EXPECT_FALSE(back->Tactics->Lineup->at(1));
    EXPECT_EQ(back->Tactics->Lineup->at(2)->TrainingDrill->Boost, 5);
    EXPECT_EQ(back->PlayerData->at(0)->PlayerAttributes.Pace, 71.5f);
    EXPECT_EQ(back->PlayerData->at(0)->DOB, -1);
    EXPECT_FALSE(back->PlayerData->at(1));
    // Re-encoding gives the same bytes.
    EXPECT_EQ(Calls::FoundOpp::Encode(back), payload);
    // Any cut of the bytes fails the read as a whole.
    for (std::size_t n = 0; n < payload.size(); n += 7)
        EXPECT_ANY_THROW(Calls::FoundOpp::Decode(std::span<const std::uint8_t>(payload).first(n))) << n;
}

TEST(MatchRecords, ResultBytes) {
    GVX::ResultData bare;
    bare.momPlayerID = 5;
    bare.cashAmount = 300;
    EXPECT_EQ(Encoded(bare), Cat({{0x01, 0x00, 0x00}, Le32(5), Le32(300), {0x00, 0x00}}));

    BaseTimePack pack;
    pack.PackOpenTime = -1;
    pack.ExpirationTime = -1;
    // Each time takes eight bytes, so the two values of -1 make the sixteen 0xFF bytes.
    EXPECT_EQ(Encoded(pack), Cat({{0x01, 0x00, 0x00}, Bytes(16, 0xFF)}));

    GVX::DivisionUpdate division;
    division.promoType = GVX::DivisionUpdate::PromotionType::Promotion;
    // The promotion is a four-byte number after an empty string (01 00): Promotion is 2, so 02 00
    // 00 00.
    EXPECT_EQ(Encoded(division), (Bytes{0x01, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00}));

    GVX::BattlePassData pass;
    pass.BPXPDetailed = GVX::BPXPDetailed{1, 2, 3, 4};
    EXPECT_EQ(Encoded(pass).size(), 26u);

    // Starts from bare and fills in the optional records, so the round trip covers them present,
    // where the bytes above cover them absent.
    GVX::ResultData full = bare;
    full.matchReward = GVX::MatchReward{pack, true};
    full.matchReward->packData->PackID = "pack.gold";
    full.divisionUpdate = division;
    full.momPlayerData = SomePlayer(9);
    full.battlePassData = pass;
    const Bytes payload = Calls::MatchEnd::Encode(full);
    auto [back] = Calls::MatchEnd::Decode(payload);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->matchReward->packData->PackID, "pack.gold");
    EXPECT_TRUE(back->matchReward->slotAvailable);
    EXPECT_EQ(back->momPlayerData->PlayerID, 9);
    // BPXPDetailed was filled as 1, 2, 3, 4 in member order, so the fourth number is goalXP.
    EXPECT_EQ(back->battlePassData->BPXPDetailed->goalXP, 4);
    EXPECT_EQ(Calls::MatchEnd::Encode(back), payload);
}

// A division update that names no promotion is no change: made fresh, on
// the wire, and read from a result whose update omits the member.
TEST(MatchRecords, ADivisionUpdateWithoutAPromotionIsNoChange) {
    using Type = GVX::DivisionUpdate::PromotionType;
    // NoChange is 1, while 0 is Relegation, as the JSON cases below show. A promoType merely left
    // at zero would therefore tell the player of a relegation.
    const GVX::DivisionUpdate fresh;
    EXPECT_EQ(fresh.promoType, Type::NoChange);
    EXPECT_EQ(Encoded(fresh), (Bytes{0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}));

    GVX::ResultData result;
    result.divisionUpdate = GVX::DivisionUpdate{};
    auto [back] = Calls::MatchEnd::Decode(Calls::MatchEnd::Encode(result));
    ASSERT_TRUE(back && back->divisionUpdate);
    EXPECT_EQ(back->divisionUpdate->promoType, Type::NoChange);

    // A missing member, a null and an empty object all give NoChange, yet the update itself must
    // be present. The explicit 0 has to stay Relegation, so a reader can't take zero to mean "not
    // given".
    const struct {
        const char* json;
        Type expected;
    } cases[] = {
        {R"({"divisionUpdate": {"reward": "pack.silver"}})", Type::NoChange},
        {R"({"divisionUpdate": {"reward": "pack.silver", "promoType": null}})", Type::NoChange},
        {R"({"divisionUpdate": {}})", Type::NoChange},
        {R"({"divisionUpdate": {"promoType": 0}})", Type::Relegation},
        {R"({"divisionUpdate": {"promoType": 3}})", Type::Champions},
    };
    for (const auto& c : cases) {
        // A new result for each case, so that a promotion read from one case can't stand in for a
        // member the next one omits.
        GVX::ResultData read;
        GVX::Json::Read(nlohmann::json::parse(c.json), read);
        ASSERT_TRUE(read.divisionUpdate) << c.json;
        EXPECT_EQ(read.divisionUpdate->promoType, c.expected) << c.json;
        // What was read goes back on the wire as it was read.
        auto [again] = Calls::MatchEnd::Decode(Calls::MatchEnd::Encode(read));
        EXPECT_EQ(again->divisionUpdate->promoType, c.expected) << c.json;
    }
}

TEST(MatchRecords, InputPauseAndSkipBytes) {
    // A pass: its own fields first, then the base fields.
    auto pass = ME::makeRef<ME::MatchInputPass>();
    // These come out as floats, low byte first: 10 is 00 00 20 41 and -5 is 00 00 A0 C0, as in
    // head below.
    pass->target = ME::v3d::SerialisableV3D(ME::v3d(10, -5, 0));
    pass->playerNum = 7;
    pass->power = 1.0f;
    pass->alongGround = true;
    pass->forceTurnover = false;
    pass->type = ME::MatchInput::Type::Pass;
    pass->time = 12.5f;
    pass->pauseID = 3;
    pass->state = ME::MatchInput::State::Pending;
    pass->tutorialStates = 0;
    // The engine's writer always writes both vectors; with curl present
    // the pass is 54 bytes, and the shot-sized records 48.
    const Bytes passBytes = Calls::SendMatchInputPass::Encode(pass);
    EXPECT_EQ(passBytes.size(), 54u);
    // The first 0x01 says the pass is present and the second that its target is; the three floats
    // of the target follow.
    const Bytes head{0x01, 0x01, 0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0xA0, 0xC0, 0x00, 0x00, 0x00, 0x00};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), passBytes.begin()));
    // The pass's own last fields take 10 bytes, then the base fields take 4 + 4 + 4 + 4 + 1 = 17.
    // With the 14 bytes of head, that leaves 54 - 14 - 27 = 13 in between, which is the size of a
    // second vector with its presence byte.
    const Bytes tail = Cat({{0x07, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x01, 0x00}, Le32(1), {0x00, 0x00, 0x48, 0x41}, Le32(3),
                            Le32(0), {0x00}});
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), passBytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
    EXPECT_EQ(Calls::SendMatchInputShoot::Encode(ME::makeRef<ME::MatchInputShoot>()).size(), 48u);
    EXPECT_EQ(Calls::SendMatchInputDribble::Encode(ME::makeRef<ME::MatchInputDribble>()).size(), 48u);
    // Through the plain input's writer only the base fields travel.
    const Bytes plain = Calls::SendMatchInput::Encode(ME::Ref<ME::MatchInput>(pass));
    // The 17 bytes of base fields plus one presence byte. Sending a pass through this call thus
    // loses its target and power, though its type still says Pass.
    EXPECT_EQ(plain.size(), 18u);
    auto [base] = Calls::SendMatchInput::Decode(plain);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->pauseID, 3);
    EXPECT_EQ(base->type, ME::MatchInput::Type::Pass);

    using Unpause = ME::MatchInteractions::InteractionUnpause;
    // These type numbers are not those of MatchInput::Type: here Shot is written as 2 and Pass as
    // 3, while a MatchInput of type Pass is written as 1. Don't cast one to the other.
    const std::vector<Unpause> two{Unpause(1, ME::MatchInteractions::eType::Shot), Unpause(2, ME::MatchInteractions::eType::Pass)};
    const Bytes list = Calls::SetPausesCompleted::Encode(two);
    // The count comes first, then for each entry its presence byte, its ID and its type.
    EXPECT_EQ(list, Cat({Le32(2), {0x01}, Le32(1), Le32(2), {0x01}, Le32(2), Le32(3)}));
    // An empty list and an absent one stay apart on the wire: the count is 0 for the first and -1
    // for the second.
    EXPECT_EQ(Calls::SetPausesCompleted::Encode(std::vector<Unpause>{}), Le32(0));
    EXPECT_EQ(Calls::SetPausesCompleted::Encode(std::nullopt), Le32(-1));

    EXPECT_EQ(Calls::ReceiveEmote::Encode(ME::TeamID::UNDEFINED, 4), Cat({Le32(-1), Le32(4)}));
    EXPECT_EQ(Calls::RejoinMatch::Encode(GameType::Exhibition, false), Cat({Le32(1), {0x00}}));

    const Bytes vote = Calls::OnOtherPlayerWantsToSkip::Encode(TZLSkipUpdateEvent(6, std::nullopt));
    // The absent player is a null string, 00 00. An empty ID would be 01 00 and would read back as
    // present.
    EXPECT_EQ(vote, Cat({{0x01}, Le32(6), {0x00, 0x00}}));
    auto [voteBack] = Calls::OnOtherPlayerWantsToSkip::Decode(vote);
    EXPECT_FALSE(voteBack->playerID);
    auto [period] = Calls::OnMatchReplaySkipEvent::Decode(Calls::OnMatchReplaySkipEvent::Encode(TZLSkipEvent(100, 110, 2)));
    EXPECT_EQ(period->EndTime, 110.0f);
    EXPECT_EQ(period->ID, 2);

    // Tactics with no instruction set: the presence byte, 0x00, then the rest.
    auto tactics = ME::makeRef<ME::cTactics>();
    // The set is cleared by hand so that its presence byte is 0x00, at t[1], right after the
    // presence byte of the tactics.
    tactics->inst = nullptr;
    const Bytes t = Calls::UserMsgTactics::Encode(tactics, std::nullopt);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], 0x01);
    EXPECT_EQ(t[1], 0x00);
    EXPECT_TRUE(std::equal(t.end() - 4, t.end(), Le32(-1).begin()));  // the absent swap list

    // The join data: matchTime travels last, after receiveServerLogs.
    const Bytes join = Calls::InitialPlayerData::Encode("uid", "tok", "Club", 0, GameType::Exhibition, false, "uid", "",
                                                        true, 4.5f);
    float last;
    // The last four bytes need not be aligned for a float, so they are copied and not read through
    // a cast pointer. This takes the host to be little-endian, as the wire is.
    std::memcpy(&last, join.data() + join.size() - 4, 4);
    EXPECT_EQ(last, 4.5f);
    EXPECT_EQ(join[join.size() - 5], 0x01);
    // The binding needs exactly one name for each value of the call, in wire order, so a field
    // added to the join data has to be added here too.
    const auto [uid, token, club, points, type, bot, key, session, logs, length] = Calls::InitialPlayerData::Decode(join);
    EXPECT_EQ(club, "Club");
    EXPECT_EQ(type, GameType::Exhibition);
    EXPECT_EQ(length, 4.5f);
}

TEST(MatchRecords, FixtureMessage) {
    // The message id 0x49B5 goes low byte first, then 0x00 stands for the absent record.
    EXPECT_EQ(WriteFixtureMessage(nullptr), (Bytes{0xB5, 0x49, 0x00}));
    // Two kinds of failure: with the id itself incomplete the reader returns nothing, but once the
    // id is there, an absent or cut record throws. A caller has to handle both.
    EXPECT_FALSE(ReadFixtureMessage(Bytes{0xB5}));
    EXPECT_THROW(ReadFixtureMessage(Bytes{0xB5, 0x49, 0x00}), ME::MalformedMatchRecord);

    ME::EngineMatchRecord sent;
    sent.record->fixtureInfo->seed = 1234;
    const Bytes bytes = WriteFixtureMessage(&sent);
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xB5);
    EXPECT_EQ(bytes[1], 0x49);
    // The id is not compared: other id bytes read the same.
    Bytes otherId = bytes;
    otherId[0] = 0;
    otherId[1] = 0;
    // The list holds pointers, so both messages go through the same checks without being copied
    // into it.
    for (const Bytes* b : std::initializer_list<const Bytes*>{&bytes, &otherId}) {
        const auto got = ReadFixtureMessage(*b);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->record->fixtureInfo->seed, 1234);
        ASSERT_TRUE(got->testAttributes);
        EXPECT_EQ(got->testAttributes->size(), sent.testAttributes->size());
    }
    const Bytes cut(bytes.begin(), bytes.end() - 10);
    EXPECT_THROW(ReadFixtureMessage(cut), ME::MalformedMatchRecord);
}
