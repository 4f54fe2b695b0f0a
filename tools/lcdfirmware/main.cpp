// Writes the stand-in LCD firmware images the program carries and a .qrc
// listing them. The images hold no controller code: a short header naming the
// model and a counting pattern, enough to exercise the upgrade end to end.
//
//   tavrin_lcdfirmware <output dir> <qrc file> <model>...
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> placeholderImage(const std::string &model)
{
    std::vector<unsigned char> image(4096);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned char>((i * 7 + 3) & 0xFF);
    const std::string header = "LCD-PLACEHOLDER," + model + ",V5.00.01";
    for (size_t i = 0; i < header.size() && i < image.size(); ++i)
        image[i] = static_cast<unsigned char>(header[i]);
    return image;
}

bool writeIfChanged(const std::string &path, const std::string &data)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == data)
                return true;
        }
    }
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out)
            return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <output dir> <qrc file> <model>...\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[1];
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/images\">\n";
    for (int i = 3; i < argc; ++i) {
        const std::string model = argv[i];
        const std::string name = model + "_Lcd.bin";
        const std::vector<unsigned char> image = placeholderImage(model);
        if (!writeIfChanged(outDir + "/" + name, std::string(image.begin(), image.end()))) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
        qrc += "    <file alias=\"UpdateHex/" + name + "\">" + name + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    if (!writeIfChanged(argv[2], qrc)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
