/*
 * Reads enumerators and small records from the stream, taking each field in the order of its
 * declaration.
 */
#pragma once

#include "data/tables/DataInputStream.h"

// Column types that the packed format defines and no table has yet.

enum class PropType { Body, Component, FlyComponent };
// The stored number is the position in this list, counted from 0, so 3 reads as `frozen`; a new
// enumerator belongs at the end.
enum class t_SkillBuff { hitback, kill, xifu, frozen, dizzy, blood };

struct t_PropBuff {
    int type = 0;
    int type1 = 0;
    int target = 0;
    int value = 0;
    float time = 0;
    std::vector<int> para;
};

struct SmallLevelItem {
    std::string name;
    int loopCount = 0;
    int passRule = 0;
};

struct TestStruct {
    int Ele1 = 0;
    std::string Ele2;
};

inline PropType ReadPropType(DataInputStream& dis) { return PropType{dis.ReadInt()}; }
inline t_SkillBuff Readt_SkillBuff(DataInputStream& dis) { return t_SkillBuff{dis.ReadInt()}; }

inline t_PropBuff Readt_PropBuff(DataInputStream& dis) {
    // Braces evaluate their elements from left to right, which keeps the reads in stream order;
    // function arguments would not promise that.
    return {dis.ReadInt(), dis.ReadInt(), dis.ReadInt(), dis.ReadInt(), dis.ReadFloat(), dis.ReadListInt()};
}

inline SmallLevelItem ReadSmallLevelItem(DataInputStream& dis) { return {dis.ReadUTF(), dis.ReadInt(), dis.ReadInt()}; }
inline TestStruct ReadTestStruct(DataInputStream& dis) { return {dis.ReadInt(), dis.ReadUTF()}; }
