// One file of a layer that includes the header its test names, nothing else.
#include KALVEDO_PROBE_HEADER
