// Walks the fields of a parameter record in file order with one visitor that writes each field as
// a typed value element and another that reads it back, so both directions share one field list.
#pragma once

#include <pugixml.hpp>

#include "io/XmlValues.h"

namespace verda {

class TXmlFieldWriter {
 public:
  explicit TXmlFieldWriter(pugi::xml_node parent) : FParent(parent) {}
  void S(const char* name, Single x) { XMLWriteSingle(FParent, name, x); }
  void I(const char* name, Integer n) { XMLWriteInteger(FParent, name, n); }
  void W(const char* name, Word n) { XMLWriteInteger(FParent, name, n); }
  void B(const char* name, bool b) { XMLWriteBoolean(FParent, name, b); }
  template <typename A>
  void L(const char* name, const char* typeLabel, const A& a) {
    XMLWriteSingleArray(FParent, name, typeLabel, a);
  }
  void P(const char* name, const char* typeLabel, const TOMPoolElArrayS& a) {
    XMLWritePoolElArray(FParent, name, typeLabel, a);
  }

 private:
  pugi::xml_node FParent;
};

class TXmlFieldReader {
 public:
  explicit TXmlFieldReader(pugi::xml_node parent) : FParent(parent) {}
  void S(const char* name, Single& x) { XMLReadSingle(FParent, name, x); }
  void I(const char* name, Integer& n) { XMLReadInteger(FParent, name, n); }
  void W(const char* name, Word& n) {
    Integer v = n;
    XMLReadInteger(FParent, name, v);
    n = static_cast<Word>(v);
  }
  void B(const char* name, bool& b) { XMLReadBoolean(FParent, name, b); }
  template <typename A>
  void L(const char* name, const char*, A& a) {
    XMLReadSingleArray(FParent, name, a);
  }
  void P(const char* name, const char*, TOMPoolElArrayS& a) { XMLReadPoolElArray(FParent, name, a); }

 private:
  pugi::xml_node FParent;
};

}  // namespace verda
