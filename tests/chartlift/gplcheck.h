// A checker of the GPL programs the writer produces: every statement and function must be
// one the table in gplcheck.cpp allows, where it stands, with as many arguments as allowed.
#pragma once

#include <string>
#include <vector>

// The faults of one GPL program (its lines, as between BEGIN GPL and END GPL.), one text
// each; none when the program keeps to the table.
std::vector<std::string> CheckGpl(const std::string& program);

// The GPL programs the converter wrote into a syntax text: the lines between each "BEGIN GPL"
// and "END GPL." inside the frame of a generated GGRAPH command.
std::vector<std::string> GplPrograms(const std::string& syntax);
