// The walkers of the simulation file's records: one writes each field a record's field list names
// as a typed value element, the other reads it back, so that both directions share one list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "io/KWSimFileHandlingParts.h"
#include "io/ParamSetFields.h"

namespace verda::simfile {

class TSimFieldWriter : public TXmlFieldWriter {
 public:
  static constexpr bool Reading = false;
  explicit TSimFieldWriter(pugi::xml_node e) : TXmlFieldWriter(e), FNode(e) {}

  // Fields that files before a build lack are written always.
  bool Has(int) const { return true; }
  void D(const char* name, TDateTime d) { XMLWriteDate(FNode, name, d); }
  void Str(const char* name, const std::string& text) { XMLWriteString(FNode, name, text); }
  template <typename A>
  void IA(const char* name, const char* label, const A& a) {
    XMLWriteIntArray(FNode, name, label, a.v.data(), A::Count);
  }
  template <typename A>
  void BA(const char* name, const char* label, const A& a) {
    XMLWriteBoolArray(FNode, name, label, a.v.data(), A::Count);
  }
  // Lists of count entries, entry i (from 1) being at(i), a field of the record.
  template <typename At>
  void IList(const std::string& name, const char* label, Integer count, At at) {
    std::vector<std::int32_t> a(static_cast<std::size_t>(count));
    for (Integer i = 1; i <= count; ++i) a[static_cast<std::size_t>(i - 1)] = at(i);
    XMLWriteIntArray(FNode, name.c_str(), label, a.data(), count);
  }
  template <typename At>
  void SList(const std::string& name, const char* label, Integer count, At at) {
    std::vector<float> a(static_cast<std::size_t>(count));
    for (Integer i = 1; i <= count; ++i) a[static_cast<std::size_t>(i - 1)] = at(i);
    XMLWriteSingleArray(FNode, name.c_str(), label, a.data(), count);
  }
  template <typename At>
  void BList(const std::string& name, const char* label, Integer count, At at) {
    const auto a = std::make_unique<bool[]>(static_cast<std::size_t>(count));
    for (Integer i = 1; i <= count; ++i) a[static_cast<std::size_t>(i - 1)] = at(i);
    XMLWriteBoolArray(FNode, name.c_str(), label, a.get(), count);
  }
  // The count of a dated list and its dates as whole day numbers.
  void Count(const char* name, Integer count, Integer) { XMLWriteInteger(FNode, name, count); }
  void Days(const char* name, const TScheduleDateArray& dates, Integer count) { WriteDayList(FNode, name, dates, count); }
  // A record held in a child element of its own.
  template <typename F>
  void Child(const std::string& name, F&& fields) {
    TSimFieldWriter child(FNode.append_child(name.c_str()));
    fields(child);
  }

 private:
  pugi::xml_node FNode;
};

class TSimFieldReader : public TXmlFieldReader {
 public:
  static constexpr bool Reading = true;
  // build: the build of the file's version (0 when it does not parse).
  TSimFieldReader(pugi::xml_node e, int build) : TXmlFieldReader(e), FNode(e), FBuild(build) {}

  bool Has(int fromBuild) const { return FBuild >= fromBuild; }
  void D(const char* name, TDateTime& d) { XMLReadDate(FNode, name, d); }
  void Str(const char* name, std::string& text) { XMLReadString(FNode, name, text); }
  template <typename A>
  void IA(const char* name, const char*, A& a) {
    XMLReadIntArray(FNode, name, a.v.data(), A::Count);
  }
  template <typename A>
  void BA(const char* name, const char*, A& a) {
    XMLReadBoolArray(FNode, name, a.v.data(), A::Count);
  }
  template <typename At>
  void IList(const std::string& name, const char*, Integer count, At at) {
    std::vector<std::int32_t> a(static_cast<std::size_t>(count));
    for (Integer i = 1; i <= count; ++i) a[static_cast<std::size_t>(i - 1)] = at(i);
    XMLReadIntArray(FNode, name.c_str(), a.data(), count);
    for (Integer i = 1; i <= count; ++i) at(i) = a[static_cast<std::size_t>(i - 1)];
  }
  template <typename At>
  void SList(const std::string& name, const char*, Integer count, At at) {
    std::vector<float> a(static_cast<std::size_t>(count));
    for (Integer i = 1; i <= count; ++i) a[static_cast<std::size_t>(i - 1)] = at(i);
    XMLReadSingleArray(FNode, name.c_str(), a.data(), count);
    for (Integer i = 1; i <= count; ++i) at(i) = a[static_cast<std::size_t>(i - 1)];
  }
  template <typename At>
  void BList(const std::string& name, const char*, Integer count, At at) {
    const auto a = std::make_unique<bool[]>(static_cast<std::size_t>(count));
    for (Integer i = 1; i <= count; ++i) a[static_cast<std::size_t>(i - 1)] = at(i);
    XMLReadBoolArray(FNode, name.c_str(), a.get(), count);
    for (Integer i = 1; i <= count; ++i) at(i) = a[static_cast<std::size_t>(i - 1)];
  }
  void Count(const char* name, Integer& count, Integer capacity) { count = ReadDatedCount(FNode, name, count, capacity); }
  void Days(const char* name, TScheduleDateArray& dates, Integer count) { ReadDayList(FNode, name, dates, count); }
  // An absent child element reads nothing: every field keeps its value.
  template <typename F>
  void Child(const std::string& name, F&& fields) {
    TSimFieldReader child(FNode.child(name.c_str()), FBuild);
    fields(child);
  }

 private:
  pugi::xml_node FNode;
  int FBuild;
};

// Field i of each of a list of records, as the list walkers take it.
template <typename Records, typename Member>
auto Each(Records& records, Member member) {
  return [&records, member](Integer i) -> auto& { return records[i].*member; };
}

}  // namespace verda::simfile
