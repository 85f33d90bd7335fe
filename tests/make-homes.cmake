file(GLOB homes LIST_DIRECTORIES true "${ROOT}/home-*" "${ROOT}/*/home-*")
foreach(h ${homes})
  file(REMOVE_RECURSE "${h}")
endforeach()
