#pragma once
// Records of panels, texts, languages, the tutorial, heads and achievements.
// Each record is read from one row object by its field list (JSON keys as the tables spell them).
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "config/BeanBase.h"
#include "config/ConfigEnums.h"
#include "config/RowReader.h"

namespace Table {

class UICfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    std::string Path;
    std::string Layer;
    bool Destroy = false;

    TABLE_RECORD(UICfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("path", "path", self.Path);
        v("layer", "layer", self.Layer);
        v("destroy", "destroy", self.Destroy);
    }
};

class TextCfg final : public BeanBase {
public:
    int Id = 0;
    std::string NormalText;

    TABLE_RECORD(TextCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("normalText", "normal_text", self.NormalText);
    }
};

class LanguageCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Us;
    std::string Cn;
    std::string Tw;
    std::string Jp;

    TABLE_RECORD(LanguageCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("us", "us", self.Us);
        v("cn", "cn", self.Cn);
        v("tw", "tw", self.Tw);
        v("jp", "jp", self.Jp);
    }
};

class GuideCfg final : public BeanBase {
public:
    int Id = 0;
    int Group = 0;
    int Type = 0;
    int Mask = 0;
    std::string Position;
    int Reverse = 0;
    int ArrowPosition = 0;
    std::string HandPosition;
    std::string Condition;
    std::string Path;
    std::string Area;
    std::string Offset;
    int Delay = 0;
    int Panel = 0;
    std::string Content;
    std::string CompleteEvent;

    TABLE_RECORD(GuideCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("group", "group", self.Group);
        v("type", "type", self.Type);
        v("mask", "mask", self.Mask);
        v("position", "position", self.Position);
        v("reverse", "reverse", self.Reverse);
        v("arrowPosition", "arrow_position", self.ArrowPosition);
        v("handPosition", "hand_position", self.HandPosition);
        v("condition", "condition", self.Condition);
        v("path", "path", self.Path);
        v("area", "area", self.Area);
        v("offset", "offset", self.Offset);
        v("delay", "delay", self.Delay);
        v("panel", "panel", self.Panel);
        v("content", "content", self.Content);
        v("completeEvent", "complete_event", self.CompleteEvent);
    }
};

class GuidePeizhiCfg final : public BeanBase {
public:
    int Id = 0;
    int Level = 0;
    int Round = 0;
    int Type = 0;
    int Gongpin = 0;
    int Blood = 0;
    int Boss = 0;
    int ZhengLing = 0;
    std::string Package;
    std::string Pub;

    TABLE_RECORD(GuidePeizhiCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("level", "level", self.Level);
        v("round", "round", self.Round);
        v("type", "type", self.Type);
        v("gongpin", "gongpin", self.Gongpin);
        v("blood", "blood", self.Blood);
        v("boss", "boss", self.Boss);
        v("zhengLing", "zhengLing", self.ZhengLing);
        v("package", "package", self.Package);
        v("pub", "pub", self.Pub);
    }
};

class NewbieCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Desc;
    std::string HeroId;
    int JinbiNum = 0;

    TABLE_RECORD(NewbieCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("desc", "desc", self.Desc);
        v("heroId", "hero_id", self.HeroId);
        v("jinbiNum", "jinbi_num", self.JinbiNum);
    }
};

class HeadCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Path;

    TABLE_RECORD(HeadCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("path", "path", self.Path);
    }
};

class AchievementCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Name;
    std::string Des;
    std::string Pic;

    TABLE_RECORD(AchievementCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("name", "name", self.Name);
        v("des", "des", self.Des);
        v("pic", "pic", self.Pic);
    }
};

class RankRewardPreviewCfg final : public BeanBase {
public:
    int Id = 0;
    std::string Area;
    std::string Award;

    TABLE_RECORD(RankRewardPreviewCfg)

    // Label in the text form, JSON key, field; in declaration order.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("id", "id", self.Id);
        v("area", "area", self.Area);
        v("award", "award", self.Award);
    }
};

// Value records: copied by value, no table of their own.
struct vector2 {
    float X = 0.f;
    float Y = 0.f;

    vector2() = default;
    explicit vector2(const nlohmann::json& row) { ReadFields(*this, row); }
    std::string ToString() const { return FieldsText(*this); }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("x", "x", self.X);
        v("y", "y", self.Y);
    }
};

struct vector3 {
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;

    vector3() = default;
    explicit vector3(const nlohmann::json& row) { ReadFields(*this, row); }
    std::string ToString() const { return FieldsText(*this); }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("x", "x", self.X);
        v("y", "y", self.Y);
        v("z", "z", self.Z);
    }
};

struct vector4 {
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;
    float W = 0.f;

    vector4() = default;
    explicit vector4(const nlohmann::json& row) { ReadFields(*this, row); }
    std::string ToString() const { return FieldsText(*this); }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v)
    {
        v("x", "x", self.X);
        v("y", "y", self.Y);
        v("z", "z", self.Z);
        v("w", "w", self.W);
    }
};

}  // namespace Table
