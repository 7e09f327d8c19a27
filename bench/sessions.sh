# The benchmark sessions' keys, for process.sh and same_bytes.sh (sourced):
#   screen_cycle: A B C D E F I J K in turn, nine selections;
#   soak_cycle: the soak test's cycle of 20 selections, with printing;
#   repeat TEXT COUNT: TEXT COUNT times, then Q.
screen_cycle='A\n1\n30\n0\n2\n45\n30\nxb\n1\n0\n0\n2\n30\n0\nxC\n1.1\nxd\n1\n1\n1\nxE\n2\n256\nx'\
'f\n0\n3000\nR128\n3000\nMI\n2\n0\n0\nNNR1\n0\n0\nMj\n12\n0\n0\n40\n0\nR3\n27\n15\n45\n128\nMK\nM'
soak_cycle='A\n1\n30\n0\n2\n45\n30\nxb\n1\n0\n0\n2\n30\n0\nxC\n1.1\nxd\n1\n1\n1\nxE\n2\n256\nx'\
'f\n0\n3000\nPR128\n3000\nPMG\n20\n14\n30\n0\n1000\nRMh\n20\n1\n50\n0\n1234.5\nrm'\
'I\n2\n0\n0\nNNR1\n0\n0\nMj\n12\n0\n0\n40\n0\nR3\n27\n15\n45\n128\nMK\nM'\
'x\n\nL\n1\nAB\nQQ\nZ\nk k\n"Q "\n'
repeat() {  # text count
    local i
    for ((i = 0; i < $2; i++)); do printf "$1"; done
    printf 'Q\n'
}
