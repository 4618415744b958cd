/*
 * Builds the bytes of a one-row table by hand from a short description of its columns, and holds
 * both the packer and the loader to them. For each column a value is made from its number, once as
 * bytes, once as a CSV cell and once as the text expected of the loaded field. The packer must
 * turn the CSV into exactly those bytes; the loader gets the handwritten bytes, not the packer's,
 * so an error shared by both cannot cancel out. The test at the end lists each table's id, its
 * columns in file order and the fields they belong to.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bit>

#include "data/tables/GameDataManager.h"
#include "engine/core/Text.h"
#include "pack_tables/TablePacker.h"

namespace {

// The packer and the loader share each row's list of columns, so a column in the wrong place, of the wrong type or in
// the wrong field would pass a round trip. Here every table is written out by hand, as the format lays it out: a
// column's name and its encoding (i int, f float, t text, I list of int, F list of float, P a reward), in file order.
// Column k of the one row holds a value made from k, so that a column that lands elsewhere shows.

std::string BigEndian(std::uint32_t value) {
    // Shifts the highest byte out first, so 0x438B9673 becomes 43 8B 96 73. Negative numbers
    // arrive converted to unsigned, which keeps their bits: -101 is written as FF FF FF 9B.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Counts the bytes of a text or the entries of a list. It has two bytes, so 65535 is the largest
// length it can express.
std::string Length(std::size_t length) { return {static_cast<char>(length >> 8), static_cast<char>(length)}; }

// Negative for every column, so that a lost sign shows. Column 1 gives -101, which is also the id
// of the row.
int IntOf(int k) { return -100 * k - 1; }
// A quarter is exact in binary, so the cell "2.25" and the bits 40100000 mean the same number and
// no rounding disturbs the comparison.
float FloatOf(int k) { return static_cast<float>(k) + 0.25f; }
// The é takes two bytes in UTF-8. "c3é" is three characters but four bytes, so a length counted in
// characters would be found out.
std::string TextOf(int k) { return "c" + std::to_string(k) + "é"; }

/// The bytes of column k, and its cell in a CSV file.
std::pair<std::string, std::string> Encoded(char type, int k) {
    const std::string text = TextOf(k);
    switch (type) {
        case 'i': return {BigEndian(IntOf(k)), std::to_string(IntOf(k))};
        case 'f': return {BigEndian(std::bit_cast<std::uint32_t>(FloatOf(k))), fmt::format("{}", FloatOf(k))};
        case 't': return {Length(text.size()) + text, text};
        // Two entries, to show the separator and the order. Column 5 gives the cell "-501|5" and
        // the bytes 0002 FFFFFE0B 00000005.
        case 'I': return {Length(2) + BigEndian(IntOf(k)) + BigEndian(k), fmt::format("{}|{}", IntOf(k), k)};
        case 'F':
            return {Length(1) + BigEndian(std::bit_cast<std::uint32_t>(FloatOf(k))), fmt::format("{}", FloatOf(k))};
        case 'P':
            // Three lists follow each other: one id, one count as text, and no values. The cell
            // for column 2 is "2;c2é;", where the last semicolon stands before the empty third
            // list.
            return {Length(1) + BigEndian(k) + Length(1) + Length(text.size()) + text + Length(0),
                    fmt::format("{};{};", k, text)};
        // A letter that is not known is a slip in a layout below, and stopping here keeps it from
        // passing as a column without bytes.
        default: throw std::invalid_argument(std::string("no encoding ") + type);
    }
}

// A loaded field, as text, and what column k of that type should read as.
std::string Shown(int field) { return fmt::format("int {}", field); }
// The overload is chosen by the type of the field, and its name goes into the text. An int column
// that landed in a float field would read "float" where "int" is expected, even if the number were
// equal.
std::string Shown(float field) { return fmt::format("float {}", field); }
std::string Shown(const std::string& field) { return "text " + field; }
std::string Shown(const std::vector<int>& field) { return fmt::format("ints {}", fmt::join(field, " ")); }
std::string Shown(const std::vector<float>& field) { return fmt::format("floats {}", fmt::join(field, " ")); }
// The slashes keep the three lists apart, so an entry in the wrong list changes the text.
std::string Shown(const PropValue& field) {
    return fmt::format("reward {} / {} / {}", fmt::join(field.ids, " "), fmt::join(field.count, " "),
                       fmt::join(field.value, " "));
}

// Makes the value straight from the column number, without going through bytes, and shows it with
// the same overloads as the loaded field.
std::string Expected(char type, int k) {
    switch (type) {
        case 'i': return Shown(IntOf(k));
        case 'f': return Shown(FloatOf(k));
        case 't': return Shown(TextOf(k));
        case 'I': return Shown(std::vector{IntOf(k), k});
        case 'F': return Shown(std::vector{FloatOf(k)});
        // Only a reward can get here, since `Encoded` runs first for every column and has thrown
        // at an unknown letter.
        default: return Shown(PropValue{{k}, {TextOf(k)}, {}});
    }
}

/// Packs one row of `table` from a CSV file, compares it with the bytes written here from `layout`, loads those bytes
/// and reads each column back from the field that the format gives it.
template <class Row, class... Types>
void ExpectLayout(const std::string& table, std::uint32_t id, std::string_view layout, Types Row::*... fields) {
    // Adds the table's name to each failure, as all tables run through these same lines.
    SCOPED_TRACE(table);
    const std::vector<std::string> columns = engine::Split(layout, ' ');
    // Must stop the check here: further down the fields are counted through and used as an index
    // into `columns`.
    ASSERT_EQ(columns.size(), sizeof...(fields));

    std::vector<std::string> names, cells;
    std::string rowBytes;
    // Counts from 1, as the values are made from k; the column itself is therefore at k - 1.
    for (std::size_t k = 1; k <= columns.size(); ++k) {
        // The last character is the encoding and the colon stands before it: "initPos:F" splits
        // into "initPos" and F.
        const auto [name, type] = std::pair(columns[k - 1].substr(0, columns[k - 1].size() - 2), columns[k - 1].back());
        const auto [bytes, cell] = Encoded(type, static_cast<int>(k));
        names.push_back(name);
        cells.push_back(cell);
        rowBytes += bytes;
    }
    // The length covers the row alone, not the 12 bytes of id, length and row count in front of
    // it.
    const std::string written = BigEndian(id) + BigEndian(rowBytes.size()) + BigEndian(1) + rowBytes;
    // The cells are joined without quotes, which works because none of the values made here
    // contains a comma.
    EXPECT_EQ(PackTable(table + ".csv", fmt::format("{}\n{}", fmt::join(names, ","), fmt::join(cells, ","))), written);

    GameDataManager tables;
    tables.loadAll(written);
    const Row* row = nullptr;
    // Each container has its own row type, so the right one is picked while compiling and the
    // others are passed over. The first column of every layout is the id, hence the lookup by
    // `IntOf(1)`. The row found belongs to `tables` and is valid only as long as that is.
    tables.ForEachContainer([&]<class Any>(const Container<Any>& container) {
        if constexpr (std::is_same_v<Any, Row>) row = container.GetBean(IntOf(1));
    });
    ASSERT_TRUE(row);
    int k = 0;
    const auto expectColumn = [&](const auto& field) {
        // Counts along with the fields. The comma fold below calls this from left to right, so the
        // k-th field meets the k-th column.
        ++k;
        EXPECT_EQ(Shown(field), Expected(columns[k - 1].back(), k)) << columns[k - 1];
    };
    (expectColumn(row->*fields), ...);
}

TEST(TableLayout, EveryTableReadsTheBytesOfItsFormatIntoItsFields) {
    // The fields must be named in the order of the columns. A column added to a table has to be
    // put at the same position in both lists, because every value after it depends on its number.
    ExpectLayout<t_adBean>("ad", 0x716C7EDD, "t_id:i androidId:t iosId:t adType:i", &t_adBean::m_t_id,
                           &t_adBean::m_androidId, &t_adBean::m_iosId, &t_adBean::m_adType);
    ExpectLayout<t_adornBean>("adorn", 0x40C4A0FA, "t_id:i name:t startLevel:i endLevel:i x:i y:i",
                              &t_adornBean::m_t_id, &t_adornBean::m_name, &t_adornBean::m_startLevel,
                              &t_adornBean::m_endLevel, &t_adornBean::m_x, &t_adornBean::m_y);
    // A short one to follow by hand: the row is FFFFFF9B for -101, 40100000 for 2.25, then 0004
    // and the four bytes of "c3é", 14 bytes in all.
    ExpectLayout<t_anythingBean>("anything", 0x75053C4B, "t_id:i value:f text:t", &t_anythingBean::m_t_id,
                                 &t_anythingBean::m_value, &t_anythingBean::m_text);
    ExpectLayout<t_eftBean>("eft", 0x11C60B15, "t_id:i name:t time:f coin:i", &t_eftBean::m_t_id, &t_eftBean::m_name,
                            &t_eftBean::m_time, &t_eftBean::m_coin);
    ExpectLayout<t_envColorBean>("envColor", 0x4D730817, "t_id:i skybox:t fog:t ground:t camera:t lava:t groundSide:t",
                                 &t_envColorBean::m_t_id, &t_envColorBean::m_skybox, &t_envColorBean::m_fog,
                                 &t_envColorBean::m_ground, &t_envColorBean::m_camera, &t_envColorBean::m_lava,
                                 &t_envColorBean::m_groundSide);
    ExpectLayout<t_languageBean>("language", 0x27F14135, "t_id:i en:t ch:t", &t_languageBean::m_t_id,
                                 &t_languageBean::m_en, &t_languageBean::m_ch);
    // `initPos` is a list and `initRot` beside it a single float. Column 7 takes six bytes, a
    // length and 7.25, and column 8 only the four of 8.25; mixing them up would shift everything
    // behind.
    ExpectLayout<t_levelBean>(
        "level", 0x2F31B848,
        "t_id:i unlockweaponLevel:i type:i name:t resName:t rate:f initPos:F initRot:f scene:t reward:t small1:t "
        "small2:t small3:t tipIcon:t weapon:i unitGold:i groundModel:t bridgeAdornModel:t",
        &t_levelBean::m_t_id, &t_levelBean::m_unlockweaponLevel, &t_levelBean::m_type, &t_levelBean::m_name,
        &t_levelBean::m_resName, &t_levelBean::m_rate, &t_levelBean::m_initPos, &t_levelBean::m_initRot,
        &t_levelBean::m_scene, &t_levelBean::m_reward, &t_levelBean::m_small1, &t_levelBean::m_small2,
        &t_levelBean::m_small3, &t_levelBean::m_tipIcon, &t_levelBean::m_weapon, &t_levelBean::m_unitGold,
        &t_levelBean::m_groundModel, &t_levelBean::m_bridgeAdornModel);
    ExpectLayout<t_monsterBean>(
        "monster", 0x42EAA13F,
        "t_id:i name:t skill:i hp:f speed:f mass:f behaviourTreeName:t aiSeekRadius:f aiLostRadius:f "
        "aiSeekTargetUpdateTime:f",
        &t_monsterBean::m_t_id, &t_monsterBean::m_name, &t_monsterBean::m_skill, &t_monsterBean::m_hp,
        &t_monsterBean::m_speed, &t_monsterBean::m_mass, &t_monsterBean::m_behaviourTreeName,
        &t_monsterBean::m_aiSeekRadius, &t_monsterBean::m_aiLostRadius, &t_monsterBean::m_aiSeekTargetUpdateTime);
    ExpectLayout<t_motionBean>("motion", 0x7E7D1433, "t_id:i animName:t icon:t coin:i", &t_motionBean::m_t_id,
                               &t_motionBean::m_animName, &t_motionBean::m_icon, &t_motionBean::m_coin);
    // Here `name` and `desc` are numbers, not texts as the names suggest. The last column is a
    // reward, with the cell "11;c11é;".
    ExpectLayout<t_propBean>(
        "prop", 0x713F45A6,
        "t_id:i name:i type:i type1:i icon:t values:F stringValues:t desc:i useType:i buff:I package:P",
        &t_propBean::m_t_id, &t_propBean::m_name, &t_propBean::m_type, &t_propBean::m_type1, &t_propBean::m_icon,
        &t_propBean::m_values, &t_propBean::m_stringValues, &t_propBean::m_desc, &t_propBean::m_useType,
        &t_propBean::m_buff, &t_propBean::m_package);
    // Five floats stand in a row from `moveUpheight` to `noMoveTime`. The type cannot tell them
    // apart, but the values 20.25 to 24.25 can, so two swapped neighbours fail.
    ExpectLayout<t_skillBean>(
        "skill", 0x767AB534,
        "t_id:i skillId:i name:t attackType:i fireEffect:t attackAniName:t singTime:f distance:f attackParams:F "
        "powerArea:f power:f bulletModel:t effect:t cd:f maxAngle:f angleSpeed:f effectDelayTime:f parentType:i "
        "effectPos:t moveUpheight:f moveUpTime:f moveDownTime:f movepauseTime:f noMoveTime:f audioName:t audioTime:f "
        "audioDelay:f",
        &t_skillBean::m_t_id, &t_skillBean::m_skillId, &t_skillBean::m_name, &t_skillBean::m_attackType,
        &t_skillBean::m_fireEffect, &t_skillBean::m_attackAniName, &t_skillBean::m_singTime, &t_skillBean::m_distance,
        &t_skillBean::m_attackParams, &t_skillBean::m_powerArea, &t_skillBean::m_power, &t_skillBean::m_bulletModel,
        &t_skillBean::m_effect, &t_skillBean::m_cd, &t_skillBean::m_maxAngle, &t_skillBean::m_angleSpeed,
        &t_skillBean::m_effectDelayTime, &t_skillBean::m_parentType, &t_skillBean::m_effectPos,
        &t_skillBean::m_moveUpheight, &t_skillBean::m_moveUpTime, &t_skillBean::m_moveDownTime,
        &t_skillBean::m_movepauseTime, &t_skillBean::m_noMoveTime, &t_skillBean::m_audioName, &t_skillBean::m_audioTime,
        &t_skillBean::m_audioDelay);
    // The encodings are the same as those of "ad" and "motion", and so are the bytes of the row.
    // Only the id in the header leads them to this table.
    ExpectLayout<t_skinBean>("skin", 0x4DFA9C60, "t_id:i model:t icon:t coin:i", &t_skinBean::m_t_id,
                             &t_skinBean::m_model, &t_skinBean::m_icon, &t_skinBean::m_coin);
    // Three lists of ints, each with its own length in front. `maxReward` between them is a plain
    // int, -401, without one.
    ExpectLayout<t_slotGroupBean>("slotGroup", 0x6CF82C5B, "t_id:i iconList:I rewardList:I maxReward:i weight:I",
                                  &t_slotGroupBean::m_t_id, &t_slotGroupBean::m_iconList,
                                  &t_slotGroupBean::m_rewardList, &t_slotGroupBean::m_maxReward,
                                  &t_slotGroupBean::m_weight);
    // `package` is a text in this table, while the column of the same name in "prop" is a reward.
    ExpectLayout<t_slotIconBean>("slotIcon", 0x7A83BCB8, "t_id:i package:t icon:t blurIcon:t eftId:i",
                                 &t_slotIconBean::m_t_id, &t_slotIconBean::m_package, &t_slotIconBean::m_icon,
                                 &t_slotIconBean::m_blurIcon, &t_slotIconBean::m_eftId);
    // The row is 20 bytes long: 4 for the id, 6 for the list with the id 2, 8 for the list with
    // "c2é" and 2 for the empty list.
    ExpectLayout<t_slotRewardBean>("slotReward", 0x77903202, "t_id:i reward:P", &t_slotRewardBean::m_t_id,
                                   &t_slotRewardBean::m_reward);
    // `hangPos` is stored as one text, unlike the position in "level", which is a list of floats.
    ExpectLayout<t_weaponBean>(
        "weapon", 0x0C0AB2E1,
        "t_id:i name:i icon:t model:t skill1:i skill2:i skill3:i unlockLevel:i anim:t hangPos:t xifu:i weight:i",
        &t_weaponBean::m_t_id, &t_weaponBean::m_name, &t_weaponBean::m_icon, &t_weaponBean::m_model,
        &t_weaponBean::m_skill1, &t_weaponBean::m_skill2, &t_weaponBean::m_skill3, &t_weaponBean::m_unlockLevel,
        &t_weaponBean::m_anim, &t_weaponBean::m_hangPos, &t_weaponBean::m_xifu, &t_weaponBean::m_weight);
    ExpectLayout<t_zoneBean>("zone", 0x438B9673, "t_id:i weight:i name:t hard:i adornCount:i", &t_zoneBean::m_t_id,
                             &t_zoneBean::m_weight, &t_zoneBean::m_name, &t_zoneBean::m_hard,
                             &t_zoneBean::m_adornCount);
}

}  // namespace
