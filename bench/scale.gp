# scale.gp - the figures against the number of sliders in one window, as
# a PNG: the toolkit's sliders and bare GLUT sub-windows in their place.
#
#   gnuplot -e "data='scale.dat'; out='scale.png'" bench/scale.gp
#
# data is bench-driver's --plot file: one block per configuration (index 0
# Mesa's default rasterizer threads, index 1 LP_NUM_THREADS=0), columns
# N, then sliders and bare of start-up (s), peak memory (MiB), CPU per
# motion over a trough (us), CPU per paced drag motion (us), one layout
# per slider (us).

set terminal pngcairo size 1200,860 font "DejaVu Sans,11" noenhanced
set output out
set datafile separator "\t"
set datafile missing "nan"
set multiplot layout 2,2 title "N sliders in one window: the toolkit's sliders and bare GLUT sub-windows (median of the runs)" font ",13"
set logscale x 10
set xrange [0.7:1500]
set xlabel "sliders in the window (N)"
set key top left
set grid
ours = "#1f4e9c"
bare = "#9a9a9a"

set title "Start-up to every slider drawn"
set ylabel "s"
set logscale y 10
plot data index 0 using 1:2 with linespoints lw 2 pt 7 lc rgb ours title "sliders", \
     data index 0 using 1:3 with linespoints lw 2 pt 6 dt 2 lc rgb bare title "bare sub-windows", \
     data index 1 using 1:2 with linespoints lw 1 pt 7 lc rgb ours dt 3 title "sliders, LP_NUM_THREADS=0", \
     data index 1 using 1:3 with linespoints lw 1 pt 6 dt 3 lc rgb bare title "bare, LP_NUM_THREADS=0"

set title "Peak resident memory"
set ylabel "MiB"
plot data index 0 using 1:4 with linespoints lw 2 pt 7 lc rgb ours title "sliders", \
     data index 0 using 1:5 with linespoints lw 2 pt 6 dt 2 lc rgb bare title "bare sub-windows", \
     data index 1 using 1:4 with linespoints lw 1 pt 7 lc rgb ours dt 3 title "sliders, LP_NUM_THREADS=0", \
     data index 1 using 1:5 with linespoints lw 1 pt 6 dt 3 lc rgb bare title "bare, LP_NUM_THREADS=0"

set title "CPU per pointer motion on the first slider (1 kHz)"
set ylabel "µs"
set key center left
plot data index 0 using 1:8 with linespoints lw 2 pt 7 lc rgb ours title "drag: sliders", \
     data index 0 using 1:9 with linespoints lw 2 pt 6 dt 2 lc rgb bare title "drag: bare sub-windows", \
     data index 0 using 1:6 with linespoints lw 2 pt 5 lc rgb "#c0392b" title "over a trough: sliders", \
     data index 0 using 1:7 with linespoints lw 2 pt 4 dt 2 lc rgb "#e6a09a" title "over a trough: bare"

set title "One layout (vexiReshape, or the bare loop), per slider"
set ylabel "µs per slider"
set key top right
plot data index 0 using 1:10 with linespoints lw 2 pt 7 lc rgb ours title "sliders", \
     data index 0 using 1:11 with linespoints lw 2 pt 6 dt 2 lc rgb bare title "bare sub-windows", \
     data index 1 using 1:10 with linespoints lw 1 pt 7 lc rgb ours dt 3 title "sliders, LP_NUM_THREADS=0", \
     data index 1 using 1:11 with linespoints lw 1 pt 6 dt 3 lc rgb bare title "bare, LP_NUM_THREADS=0"

unset multiplot
