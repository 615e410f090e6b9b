// Comma-separated tables, with the default separators and with separators taken from the input.
// Seeds: data/*.csv
#include "support/FuzzWorld.h"

#include "framework/MyCSV.h"

using MyClasses::MyCSV;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text = fuzz::Text(data, size);
    MyCSV::DeserializeByRowAndRowName(text);
    MyCSV::DeserializeByRow(text, true);
    MyCSV::DeserializeByCell(text);
    if (text.size() > 3)
        MyCSV::DeserializeByRow(text.substr(3), false, text[0], text[1], text.substr(2, 1));
    return 0;
}
