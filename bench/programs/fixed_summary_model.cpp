// A model that costs as little as a model can: it copies the file "summary" to where the
// filter-strip model leaves its own.
#include <fstream>

int main() {
    std::ofstream output("output/uncert.osp");
    output << std::ifstream("summary").rdbuf();
    return output.flush() ? 0 : 1;
}
