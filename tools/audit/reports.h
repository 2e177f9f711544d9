#pragma once

#include <vector>

#include "audit/check.h"

// What the audit prints. Scripts parse the JSON, one object a line.
namespace qelvani::tools {

void printList(const TechniqueList& list);
void printSolve(const Position& position, TechniqueList& list);
void printFinds(const Position& position, const TechniqueList& list,
                const std::vector<Probe>& probes, bool firstOnly);
// A table for people, then each fault with a line that reproduces it.
void printCheck(const CheckReport& report, const std::vector<Probe>& probes);
// One line for each variant that fired, in the form of the tests' firing.txt files.
void printExamples(const CheckReport& report, const std::vector<Probe>& probes);

}  // namespace qelvani::tools
