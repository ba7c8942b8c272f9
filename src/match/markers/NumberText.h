#pragma once
// Numbers as the developer panels and markers show them: the shortest text
// that reads back as the same float ("0.5", "12", "1.142857"), and a fixed
// number of decimals ("0.50").
#include <string>

std::string ShortestNumberText(float value);
std::string FixedNumberText(float value, int decimals);
