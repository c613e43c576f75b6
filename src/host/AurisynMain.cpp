/*
 * Hands the spatial codecs' factory to the command line and exits with its code.
 */
#include "Orvex.SpatialCodecs/ActivationFactory.h"
#include "host/Commands/CommandLine.h"

#include <cstdlib>

int main(int argc, char** argv) {
    std::_Exit(Orvex::Host::RunCommandLine(argc, argv, Orvex::SpatialCodecs::GetActivationFactory()));
}
