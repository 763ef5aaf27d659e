min 2 x1 + 3 x2
st
  x1 + x2 >= 4
  x1 + 3 x2 >= 6
end
