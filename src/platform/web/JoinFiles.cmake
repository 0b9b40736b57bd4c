# Writes the contents of every file of FOLDER, one after another, into OUT.
file(GLOB inputs ${FOLDER}/*)
file(WRITE ${OUT} "")
foreach(input IN LISTS inputs)
  file(READ ${input} text)
  file(APPEND ${OUT} "${text}")
endforeach()
