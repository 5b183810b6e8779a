// Test helper: a one-line dump of a job's elements, so that a whole job fits in a table cell:
// job(print=false) output(outputPath=x.) syntax(syntaxPath=a.sps)
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <xercesc/dom/DOM.hpp>

inline std::string Utf8(const char16_t* text) {
  std::string out;
  for (const char16_t* p = text; *p != 0; ++p) {
    char32_t c = *p;
    if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
    }
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// name(attribute=value ...) with the attributes sorted by name.
inline std::string DumpElement(const xercesc::DOMElement* element,
                               const std::vector<std::string>& skip = {}) {
  std::vector<std::string> attributes;
  const xercesc::DOMNamedNodeMap* map = element->getAttributes();
  for (XMLSize_t i = 0; i < map->getLength(); ++i) {
    const xercesc::DOMNode* a = map->item(i);
    if (std::find(skip.begin(), skip.end(), Utf8(a->getNodeName())) != skip.end()) continue;
    attributes.push_back(Utf8(a->getNodeName()) + "=" + Utf8(a->getNodeValue()));
  }
  std::sort(attributes.begin(), attributes.end());
  std::string out = Utf8(element->getTagName()) + "(";
  for (std::size_t i = 0; i < attributes.size(); ++i) out += (i ? " " : "") + attributes[i];
  return out + ")";
}

// The root and its child elements in document order. The root's namespace
// declarations, date and creator are left out: other tests pin them down.
inline std::string DumpJob(const xercesc::DOMElement* root) {
  std::string out = DumpElement(root, {"xmlns:xsi", "xsi:schemaLocation", "date", "creator"});
  for (const xercesc::DOMNode* n = root->getFirstChild(); n != nullptr; n = n->getNextSibling()) {
    if (n->getNodeType() == xercesc::DOMNode::ELEMENT_NODE) {
      out += " " + DumpElement(static_cast<const xercesc::DOMElement*>(n));
    }
  }
  return out;
}
