// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor of reading an XML text: pugixml's parse and a plain walk visiting every element
// and attribute once, each value read as a number and kept as text.

#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

namespace zz::bench {

inline void walkXml(pugi::xml_node n, double& sum, std::size_t& chars) {
  for (pugi::xml_attribute a : n.attributes()) {
    sum += a.as_double();
    chars += std::string(a.value()).size();
  }
  for (pugi::xml_node c : n.children()) walkXml(c, sum, chars);
}

inline void plainXmlWalk(const std::string& text, unsigned options = pugi::parse_default) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size(), options);
  double sum = 0;
  std::size_t chars = 0;
  walkXml(doc.document_element(), sum, chars);
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(chars);
}

}  // namespace zz::bench
