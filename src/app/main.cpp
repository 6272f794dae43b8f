/*
 * Hands the command line to `run` and exits with its code.
 */
#include "app/run.h"

int main(int argc, char** argv) {
    return blorvik::run(argc, argv);
}
