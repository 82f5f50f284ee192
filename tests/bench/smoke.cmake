# Runs the benchmark with tiny counts and checks that each figure comes as
# one line "name value unit".
execute_process(COMMAND ${BENCH} --labels 20 --scale 60 --summary-rows 2000 --per-job 5
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "prelabel_bench failed (${rc})\n${out}\n${err}")
endif()
set(figures)
foreach(s s1 s2 s3)
  foreach(f labels_per_s statements_per_label engine_statements_per_label peak_rss peak_threads)
    list(APPEND figures ${s}_${f})
  endforeach()
  list(APPEND figures s4_floor_${s}_labels_per_s s4_ratio_${s})
endforeach()
list(APPEND figures s5_gui_lateness_p99 s6_summary_window_ms s6_summary_libpq_ms s6_summary_ratio
     s7_labels_per_s s7_peak_rss s7_peak_threads s7_engine_threads)
foreach(name ${figures})
  if(NOT out MATCHES "(^|\n)${name} [0-9]+\\.[0-9]+ [^ \n]+\n")
    message(FATAL_ERROR "no figure ${name} in:\n${out}\n${err}")
  endif()
endforeach()
message(STATUS "${out}")
